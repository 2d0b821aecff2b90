// The keyboard and mouse shortcuts of a list dialog's rows.
#pragma once

class wxListCtrl;

// A double click (or Enter) on a row presses the dialog's `modifyId` button,
// the Delete key its `deleteId` button; the list gets the focus when the
// dialog opens.
void BindListCommands(wxListCtrl* list, int modifyId, int deleteId);
