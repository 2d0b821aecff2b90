// The fields of one observation type in the entry dialog, shown and hidden as a whole.
#include "entry/ui/ModeFields.h"

#include <wx/panel.h>
#include <wx/sizer.h>

wxPanel* ModeFields::AddPart(wxWindow* parent, wxSizer* row)
{
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    row->Add(panel, 0, wxALIGN_CENTER_VERTICAL);
    m_rows.push_back(panel);
    return panel;
}

void ModeFields::Show(bool show)
{
    for (wxPanel* panel : m_rows)
    {
        panel->Show(show);
        // Each field also says whether it is shown, as it did on its own.
        for (wxWindow* field : panel->GetChildren())
            field->Show(show);
        // The toolkit takes what Tab reaches from the panels shown when it
        // last looked; moving a panel to its own place makes it look again.
        if (wxWindow* before = panel->GetPrevSibling())
            panel->MoveAfterInTabOrder(before);
    }
}
