// "Browse Observations": the observer's observations of an interval, their
// statistics and the light curve of the selected star.
#pragma once

#include "app/ui/TesselDialog.h"
#include "browse/BrowserInterval.h"
#include "browse/ReportOpening.h"
#include "browse/VPlotDataSource.h"
#include "db/ObservationList.h"

#include <optional>
#include <vector>

class myOBListCtrl;
class VPlotCtrl;
class wxBitmapButton;
class wxChoice;
class wxCollapsiblePane;
class wxCollapsiblePaneEvent;

class VBrowserDlg : public TesselDialog, public VPlotDataSource
{
public:
    enum
    {
        ID_STATISTICS = 101,
        ID_REPORT = 102,
        ID_ADD = 103,
        ID_DELETE = 104,
        ID_MODIFY = 105,
        ID_INTERVAL = 106,
        ID_LIST = 107,
        ID_INTERVAL_LABEL = 108,
        ID_PLOT = 109,
        ID_PLOT_OPTIONS = 110,
        ID_PANE = 111
    };

    explicit VBrowserDlg(wxWindow* parent);
    ~VBrowserDlg() override;

    // The light curve of the plotted star.
    int GetCount() const override;
    VPlotData GetData(int index) const override;

    // What the current choice opens the report dialog on (none: nothing chosen).
    std::optional<ReportOpening> GetReportOpening() const;

    const ObservationList& GetObservations() const { return m_observations; }
    const wxString& GetPlottedStar() const { return m_plottedStar; }
    myOBListCtrl* GetList() const { return m_list; }
    VPlotCtrl* GetPlot() const { return m_plot; }
    wxCollapsiblePane* GetPane() const { return m_pane; }

    // What a click on the header of a shown column does.
    void SortByColumn(int shown);

private:
    void CreateControls();
    wxSizer* CreateButtons();
    void CreatePlot(wxWindow* pane);
    void BindEvents();

    void FillIntervalChoice();
    // Takes the interval of the choice entry (date category, special, profile).
    void SelectChoice(int choice);
    void Reload();
    // Selects the observation with that id (nothing when it is not listed).
    void SelectId(int id);
    int SelectedId() const;
    void UpdateLightCurve(bool force);

    void OnIntervalChanged(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnModify(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnReport(wxCommandEvent& event);
    void OnStatistics(wxCommandEvent& event);
    void OnPlotOptions(wxCommandEvent& event);
    void OnPaneChanged(wxCollapsiblePaneEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    ObservationList m_observations;
    std::vector<VPlotData> m_points;  // of the light curve, in its order
    int m_choice = 0;
    BrowserInterval m_interval;
    int m_sortKey = SORT_BY_ID;
    int m_direction = 1;
    wxString m_plottedStar;
    bool m_plotResized = false;

    wxChoice* m_intervalChoice = nullptr;
    myOBListCtrl* m_list = nullptr;
    wxCollapsiblePane* m_pane = nullptr;
    VPlotCtrl* m_plot = nullptr;
    wxBitmapButton* m_plotOptions = nullptr;
};
