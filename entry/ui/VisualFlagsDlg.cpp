// The remarks codes dialog.
#include "entry/ui/VisualFlagsDlg.h"

#include "app/ArtIds.h"
#include "entry/VisualFlags.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace
{
// Lets the user pick remark codes by check box and turns the choice into a string of letters and
// back. Two tables drive it: the constructor makes one box per group and puts the group's codes
// inside, and the transfer methods walk the same codes, finding each check box by its id. Between
// string and boxes stands a bit mask, one bit looked up per letter. SetCodes has to come before
// the dialog is shown, because TransferDataToWindow reads the string at that point.
enum
{
    // The group ids run from 112 to 115, just past the check box ids 101 to 111. An overlap could
    // make FindWindow return a group box, which the casts below would treat as a check box.
    ID_GROUP_SEQUENCE = 112,
    ID_GROUP_WEATHER,
    ID_GROUP_CONDITIONS,
    ID_GROUP_OTHER
};

// Captions are only marked for translation here and looked up when the dialog is built, as the
// table is set up before a language can be chosen.
struct Group
{
    int id;
    const char* caption;
};

const Group Groups[] = {
    {ID_GROUP_SEQUENCE, wxTRANSLATE("Magnitude sequence")},
    {ID_GROUP_WEATHER, wxTRANSLATE("Wheather and environment conditions")},
    {ID_GROUP_CONDITIONS, wxTRANSLATE("Observation conditions")},
    {ID_GROUP_OTHER, wxTRANSLATE("Other remarks")},
};

struct Code
{
    int id;
    char letter;
    const char* label;
    // Must be the id of an entry in Groups. A code with another value gets no check box, and
    // FindWindow would then give null to the transfer loops.
    int group;
};

// In the order the boxes stand in their groups.
const Code Codes[] = {
    {104, 'K', wxTRANSLATE("Non-AAVSO chart used (&K)"), ID_GROUP_SEQUENCE},
    {106, 'S', wxTRANSLATE("Comparision sequence comment or problem, extrapolation (&S)"), ID_GROUP_SEQUENCE},
    {101, 'B', wxTRANSLATE("Bright sky, twilight, light pollution, aurorae (&B)"), ID_GROUP_WEATHER},
    {107, 'U', wxTRANSLATE("Clouds (&U)"), ID_GROUP_WEATHER},
    {109, 'W', wxTRANSLATE("Weather, wind, poor seeing in general (&W)"), ID_GROUP_WEATHER},
    {105, 'L', wxTRANSLATE("Low in sky, horizon, trees, obstruction (&L)"), ID_GROUP_CONDITIONS},
    {108, 'V', wxTRANSLATE("Faint star, glimpse, near limit of visibility (&V)"), ID_GROUP_CONDITIONS},
    {111, 'Z', wxTRANSLATE("Magnitude is uncertain (&Z)"), ID_GROUP_OTHER},
    {103, 'I', wxTRANSLATE("Identification of star is uncertain (&I)"), ID_GROUP_OTHER},
    {102, 'D', wxTRANSLATE("Unusual activity (&D)"), ID_GROUP_OTHER},
    {110, 'Y', wxTRANSLATE("Outburst (&Y)"), ID_GROUP_OTHER},
};
}  // namespace

VisualFlagsDlg::VisualFlagsDlg(wxWindow* parent) : TesselDialog(parent, _("Observation Remarks"))
{
    AddTitle(_("Observation Remarks"), _("Set remark codes for the observation."), TESSEL_ART_ICON_REMARKS);
    SetHelpPage("mn_remarks.html");

    auto* groups = new wxBoxSizer(wxVERTICAL);
    for (const Group& group : Groups)
    {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(this, group.id, wxGetTranslation(group.caption)),
                                         wxVERTICAL);
        for (const Code& code : Codes)
        {
            // The check box is a child of the group's static box, not of the dialog. FindWindow
            // still reaches it, since it searches through all levels of children.
            if (code.group == group.id)
                box->Add(new wxCheckBox(box->GetStaticBox(), code.id, wxGetTranslation(code.label)), 0,
                         wxALL, FromDIP(4));
        }
        groups->Add(box, 0, wxEXPAND | wxBOTTOM, Margin());
    }
    Content()->Add(groups, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(12));
    AddButtons(FromDIP(12));

    FitContent();
    CentreOnParent();

    Bind(wxEVT_BUTTON, &VisualFlagsDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &VisualFlagsDlg::OnCancel, this, wxID_CANCEL);
}

bool VisualFlagsDlg::TransferDataToWindow()
{
    const unsigned mask = VisualFlagsMask(m_codes);
    // Every box is set, checked or not, so nothing remains from an earlier showing.
    for (const Code& code : Codes)
        static_cast<wxCheckBox*>(FindWindow(code.id))->SetValue((mask & VisualFlagBit(code.letter)) != 0);
    FindWindow(wxID_OK)->SetFocus();
    return wxDialog::TransferDataToWindow();
}

void VisualFlagsDlg::OnOk(wxCommandEvent&)
{
    // The mask is built from the boxes alone, so characters in the old string that match no code
    // are dropped. With D and Y checked, it holds just the bits of those two letters.
    unsigned mask = 0;
    for (const Code& code : Codes)
    {
        if (static_cast<wxCheckBox*>(FindWindow(code.id))->GetValue())
            mask |= VisualFlagBit(code.letter);
    }
    m_codes = VisualFlagsText(mask);
    Finish(wxID_OK);
}

// Leaves m_codes as SetCodes gave it.
void VisualFlagsDlg::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}
