// "Browse Observations": the observer's observations of an interval, their
// statistics and the light curve of the selected star.
#pragma once

#include "app/ui/TesselDialog.h"
#include "browse/BrowserInterval.h"
#include "browse/ReportOpening.h"
#include "db/ObservationList.h"

#include <optional>

class LightCurvePanel;
class myOBListCtrl;
class VPlotCtrl;
class wxCheckBox;
class wxChoice;
class wxSplitterWindow;

class VBrowserDlg : public TesselDialog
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
        ID_PANE = 111,
        ID_EXPORT_LIST = 112,
        ID_SPLITTER = 113
    };

    explicit VBrowserDlg(wxWindow* parent);
    ~VBrowserDlg() override;

    // What the current choice opens the report dialog on (none: nothing chosen).
    std::optional<ReportOpening> GetReportOpening() const;

    const ObservationList& GetObservations() const { return m_observations; }
    const wxString& GetPlottedStar() const { return m_plottedStar; }
    myOBListCtrl* GetList() const { return m_list; }
    LightCurvePanel* GetLightCurvePanel() const { return m_curve; }
    VPlotCtrl* GetPlot() const;
    wxSplitterWindow* GetSplitter() const { return m_splitter; }

    // Shows the light curve below the list, or the list alone.
    void ShowLightCurve(bool show);
    bool ShowsLightCurve() const;
    // The list as CSV: the selected rows, or every row.
    bool ExportList(const wxString& path, bool selectedOnly);

    // What a click on the header of a shown column does.
    void SortByColumn(int shown);

private:
    void CreateControls();
    wxSizer* CreateButtons();
    void BindEvents();

    void FillIntervalChoice();
    // Takes the interval of the choice entry (date category, special, profile).
    void SelectChoice(int choice);
    // Takes the interval of the current choice again: its dates may have moved
    // with an added or deleted observation ("Last observation night", "All").
    void RefreshInterval();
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
    void OnExportList(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    ObservationList m_observations;
    int m_choice = 0;
    BrowserInterval m_interval;
    int m_sortKey = SORT_BY_ID;
    int m_direction = 1;
    wxString m_plottedStar;

    wxChoice* m_intervalChoice = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    myOBListCtrl* m_list = nullptr;
    LightCurvePanel* m_curve = nullptr;
    wxCheckBox* m_showCurve = nullptr;
};
