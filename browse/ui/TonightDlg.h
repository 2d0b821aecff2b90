// The "Tonight" dialog: what to observe in the coming night, and the minima of eclipsing stars.
#pragma once

#include "app/ui/TesselDialog.h"
#include "browse/Tonight.h"

class wxChoice;
class wxDatePickerCtrl;
class wxListCtrl;
class wxListEvent;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxStaticText;
class TonightList;

// Shows what browse/Tonight.h works out; every choice recomputes the list.
class TonightDlg : public TesselDialog
{
public:
    enum
    {
        ID_DATE = 1100,
        ID_DARK,
        ID_ALTITUDE,
        ID_SET,
        ID_GROUP,
        ID_BRIGHTEST,
        ID_SCOPE,
        ID_STARS,
        ID_MINIMA,
        ID_SUMMARY
    };

    explicit TonightDlg(wxWindow* parent);
    ~TonightDlg() override;

    const TonightPlan& Plan() const { return m_plan; }
    // Computes the list again from the controls.
    void Recompute();

private:
    void Build();
    void ReadChoices();
    void ShowMinima();
    void OpenEntry(const wxString& star);
    void OnChoice(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);
    void OnColumn(wxListEvent& event);

    TonightChoices m_choices;
    TonightPlan m_plan;
    Station m_station;
    bool m_stationKnown = false;
    TonightColumn m_sort = kTonightDefaultSort;
    bool m_ascending = false;

    wxDatePickerCtrl* m_date;
    wxChoice* m_dark;
    wxSpinCtrl* m_altitude;
    wxChoice* m_set;
    wxChoice* m_group;
    wxSpinCtrlDouble* m_brightest;
    wxChoice* m_scope;
    wxStaticText* m_summary;
    TonightList* m_stars;
    wxListCtrl* m_minima;
};
