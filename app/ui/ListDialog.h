// What the list dialogs share: the list beside its button column, and the
// shortcuts of its rows.
#pragma once

#include <wx/colour.h>

class wxDialog;
class wxListCtrl;
class wxSizer;

// Record lists alternate white rows with rows of RGB 235, 237, 254.
wxColour RowColour(long row);
// Gives the rows of `list` from `from` on their colours again (after a row
// was inserted or deleted).
void RecolourRows(wxListCtrl* list, long from = 0);

// Puts the list (growing) and the column of buttons at the bottom of the
// dialog's content sizer, fits the dialog and lets Escape press Close.
void PlaceListAndButtons(wxDialog* dialog, wxSizer* content, wxListCtrl* list, wxSizer* buttons);

// A double click (or Enter) on a row presses the dialog's `modifyId` button,
// the Delete key its `deleteId` button; the list gets the focus when the
// dialog opens.
void BindListCommands(wxListCtrl* list, int modifyId, int deleteId);
