// Asks for the observations of a special report: between two dates, every star.
#include "report/ui/ReportSelectionChoice.h"

#include "app/ArtIds.h"
#include "app/ui/DialogButtons.h"
#include "app/ui/VDialogTitlePanel.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// Lets the user pick two dates and returns them both as a filter string and as a SpecialSelection.
// ChooseSpecialFilter starts from the dates of the given filter, or from the current month if it
// cannot be parsed. MidnightJd and DateOfJd convert between the date controls and the Julian dates
// of the selection.
enum
{
    ID_FROM = 110,
    ID_TO = 111
};

// The local midnight of a date as a JD.
double MidnightJd(const wxDateTime& date)
{
    return date.GetDateOnly().GetJulianDayNumber();
}

wxDateTime DateOfJd(double jd)
{
    // 0.00005 day is about 4 seconds. It lifts a JD that rounding has left just short of midnight
    // over to its proper date before the time is dropped.
    return wxDateTime(jd + 0.00005).GetDateOnly();
}
}  // namespace

bool ChooseSpecialFilter(wxWindow* parent, wxString& filter, SpecialSelection& selection)
{
    SpecialSelection shown;
    if (!ParseSpecialFilter(filter, shown))
    {
        const wxDateTime today = wxDateTime::Today();
        shown.from = MidnightJd(wxDateTime(1, today.GetMonth(), today.GetYear()));
        // One day more, so that the interval ends at the midnight after today and today's
        // observations fall inside it.
        shown.to = MidnightJd(today) + 1;
    }

    wxDialog dialog(parent, wxID_ANY, _("Select Observations"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new VDialogTitlePanel(&dialog, _("Select Observations"),
                                   _("Specify conditions to filter the list of observations."),
                                   TESSEL_ART_ICON_FILTER),
             0, wxEXPAND);
    auto* from = new wxDatePickerCtrl(&dialog, ID_FROM, DateOfJd(shown.from), wxDefaultPosition, wxDefaultSize,
                                      wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    auto* to = new wxDatePickerCtrl(&dialog, ID_TO, DateOfJd(shown.to), wxDefaultPosition, wxDefaultSize,
                                    wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    auto* dates = new wxBoxSizer(wxHORIZONTAL);
    dates->Add(new wxStaticText(&dialog, wxID_ANY, _("Between &dates")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    dates->Add(from, 0, wxRIGHT, 8);
    dates->Add(to);
    top->Add(dates, 0, wxALL, 12);
    top->Add(CreateOkCancelButtons(&dialog), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    dialog.SetSizerAndFit(top);
    if (dialog.ShowModal() != wxID_OK)
        return false;

    // The outputs are written only from here on, after OK.
    SpecialSelection chosen;
    chosen.from = MidnightJd(from->GetValue());
    chosen.to = MidnightJd(to->GetValue());
    // The string carries both midnights shifted by the same small offset that DateOfJd adds, while
    // `selection` keeps them unshifted.
    filter = wxString::Format("1|%f|%f|1|0|", chosen.from + 0.00005, chosen.to + 0.00005);
    selection = chosen;
    return true;
}
