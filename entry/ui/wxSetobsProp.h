// The "New Observation" settings page: how the observation entry dialog behaves.
#pragma once

#include "app/ui/myPropPage.h"

class wxCheckBox;
class wxRadioButton;

class wxSetobsProp : public myPropPage
{
public:
    enum
    {
        ID_PAGE = 186,  // the page itself
        ID_AUTO_DATE = 101,
        ID_AUTO_SCOPE = 102,
        ID_TIME_LOCAL = 103,
        ID_TIME_UT = 104,
        ID_TIME_JD = 105,
        ID_ASK_CHART = 106,
        ID_SET_DATE_BOX = 107,
        ID_IMAGER_IN_COMMENT = 108
    };

    explicit wxSetobsProp(wxWindow* parent);

    void Load() override;
    bool Save() override;
    wxString GetTitle() const override;

    // Asking for charts only makes sense while charts are in use. The box
    // keeps its value while disabled and is saved all the same.
    void EnableAskChart(bool useCharts);
    // Follows "Use Charts" of the folder page.
    void FollowSetting(const FlagKey& key, bool on) override;

private:
    wxCheckBox* m_autoDate;
    wxCheckBox* m_autoScope;
    wxCheckBox* m_askChart;
    wxCheckBox* m_imagerInComment;
    wxRadioButton* m_timeLocal;
    wxRadioButton* m_timeUt;
    wxRadioButton* m_timeJd;
};
