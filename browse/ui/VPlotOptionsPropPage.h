// The "Light Curve" settings page: the grid, the bands the light curve shows,
// calendar dates on its time axis and the browser's dates in UT.
#pragma once

#include "app/ui/myPropPage.h"

#include <vector>

class wxCheckBox;

class VPlotOptionsPropPage : public myPropPage
{
public:
    enum
    {
        ID_GRID = 102,
        ID_FILTERS = 103,
        ID_FIRST_MARK = 104,  // "v"; the marks follow in the order of LightCurveMarks
        ID_LAST_MARK = 117,   // "z"
        ID_ROW_VISUAL = 118,
        ID_ROW_RGB = 119,
        ID_ROW_UBVRI = 120,
        ID_ROW_IR = 121,
        ID_ROW_OTHER = 122,
        ID_CALENDAR = 123,
        ID_UT_DATES = 124
    };

    explicit VPlotOptionsPropPage(wxWindow* parent);

    void Load() override;
    bool Save() override;
    wxString GetTitle() const override;

private:
    wxCheckBox* m_grid;
    wxCheckBox* m_calendar;
    wxCheckBox* m_utDates;
    std::vector<wxCheckBox*> m_marks;  // in the order of LightCurveMarks
};
