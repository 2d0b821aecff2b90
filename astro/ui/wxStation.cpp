// The "Station" page of the Observer properties notebook: longitude, latitude and visible horizon.
#include "astro/ui/wxStation.h"

#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "astro/StationCoordinates.h"
#include "astro/wxAstroTime.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Lets the current observer's longitude, latitude and horizon be edited as plain texts kept in the
// configuration. The constructor builds the boxes from a table of rows, and the other methods
// reach them again through Box, so the control ids tie together layout, tooltips, loading,
// checking and saving. Load fills the boxes from entries keyed by observer code; Save runs
// Validate first and then writes the texts back under the same keys.
const ToolTipEntry ToolTips[] = {
    {wxStation::ID_LONGITUDE, wxTRANSLATE("Your station's geographical longitude")},
    {wxStation::ID_LATITUDE, wxTRANSLATE("Your station's geographical latitude")},
    {wxStation::ID_HORIZON, wxTRANSLATE("Altitude of Your visible horizon (in degrees)")},
    {0, nullptr},
};

const unsigned long CoordinateLength = 8;
}  // namespace

wxStation::wxStation(wxWindow* parent) : myPropPage(parent, "mn_obsprop3.html")
{
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(10, 6)));
    // The example column takes the spare width, so the boxes keep their size when the page grows.
    grid->AddGrowableCol(2);
    const struct
    {
        int id;
        wxString label;
        wxString example;
        unsigned long maxLength;
    } rows[] = {
        {ID_LONGITUDE, _("&Longitude"), _("E or W and degrees, e.g. E19.1"), CoordinateLength},
        {ID_LATITUDE, _("Latitu&de"), _("degrees, north positive, e.g. +47.5"), CoordinateLength},
        {ID_HORIZON, _("Visible &Horizon"), _("degrees above the mathematical horizon"), 0},
    };
    for (const auto& row : rows)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, row.label), 0, wxALIGN_CENTER_VERTICAL);
        auto* box = new wxTextCtrl(this, row.id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(90, -1)));
        // A maximum of 0 means no limit in wxWidgets, as the horizon row wants.
        box->SetMaxLength(row.maxLength);
        grid->Add(box, 0, wxALIGN_CENTER_VERTICAL);
        auto* example = new wxStaticText(this, wxID_ANY, row.example);
        example->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        grid->Add(example, 0, wxALIGN_CENTER_VERTICAL);
    }

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, FromDIP(12));
    SetSizerAndFit(top);
    SetToolTips(this, ToolTips);
}

wxString wxStation::GetTitle() const
{
    return _("Station");
}

// The cast is unchecked, so `id` must be one of the three text controls made in the constructor.
wxTextCtrl* wxStation::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

void wxStation::Load()
{
    const wxString code = GetCurrentObserver();
    // Without a valid code there is no key to read from, and the boxes keep what they hold.
    if (!IsValidObserverCode(code))
        return;
    const VConfig& config = VConfig::Get();
    // The time zone's meridian until the observer says where the station is.
    const wxString longitude = config.Read(cfg::UserLongitude(code));
    const wxString latitude = config.Read(cfg::UserLatitude(code));
    // ChangeValue sends no text event, unlike SetValue. The default longitude comes from the
    // zone's standard offset in minutes, 60 for CET, so summer time does not shift it.
    Box(ID_LONGITUDE)->ChangeValue(longitude.empty() ? DefaultLongitude(wxAstroTime().GetOffset()) : longitude);
    Box(ID_LATITUDE)->ChangeValue(latitude.empty() ? DefaultLatitude() : latitude);
    Box(ID_HORIZON)->ChangeValue(config.Read(cfg::UserHorizon(code)));
}

bool wxStation::Validate()
{
    const StationFault fault = CheckStation(Box(ID_LONGITUDE)->GetValue(), Box(ID_LATITUDE)->GetValue(),
                                            LocaleDecimalSeparator());
    // A fault other than Latitude selects the longitude box.
    return Check(fault != StationFault::None, _("Bad format for longitude or latitude"), _("Station"),
                 Box(fault == StationFault::Latitude ? ID_LATITUDE : ID_LONGITUDE));
}

bool wxStation::Save()
{
    const wxString code = GetCurrentObserver();
    // The check comes before the test of the observer code, so bad coordinates return false even
    // when nothing would be written.
    if (!Validate())
        return false;
    if (!IsValidObserverCode(code))
        return true;
    VConfig& config = VConfig::Get();
    config.Write(cfg::UserLongitude(code), Box(ID_LONGITUDE)->GetValue());
    config.Write(cfg::UserLatitude(code), Box(ID_LATITUDE)->GetValue());
    config.Write(cfg::UserHorizon(code), Box(ID_HORIZON)->GetValue());
    return true;
}
