// The "Station" page of the Observer properties notebook: longitude, latitude and visible horizon.
#pragma once

#include "app/ui/myPropPage.h"

class wxTextCtrl;

// Edits the current observer's station. Values are stored as typed, with
// the locale's decimal separator.
class wxStation : public myPropPage
{
public:
    // Control ids.
    enum
    {
        ID_LONGITUDE = 101,
        ID_LATITUDE = 102,
        ID_HORIZON = 103
    };

    explicit wxStation(wxWindow* parent);

    void Load() override;
    // Writes the three texts once Validate accepts them; false otherwise.
    bool Save() override;
    wxString GetTitle() const override;
    // Whether longitude and latitude are acceptable; warns and puts the
    // focus on the first faulty box when not.
    bool Validate() override;

private:
    wxTextCtrl* Box(int id) const;
};
