// The fields of one observation type in the entry dialog, shown and hidden as a whole.
#pragma once

#include <vector>

class wxPanel;
class wxSizer;
class wxWindow;

// Visual estimates and CCD/DSLR measurements share the dialog's rows but not
// all their fields: each type keeps its own fields of a row on a panel of its
// own, and the dialog shows one type's panels at a time. The panels sit where
// the fields stood, so ids, Tab order and Alt keys stay those of the fields.
class ModeFields
{
public:
    // A new panel of `parent` for this type's part of `row`, placed on the
    // row with a horizontal sizer of its own: the caller makes the fields
    // with the panel as their parent and adds them to the panel's sizer.
    wxPanel* AddPart(wxWindow* parent, wxSizer* row);
    void Show(bool show);

private:
    std::vector<wxPanel*> m_rows;
};
