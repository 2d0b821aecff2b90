// The light curve under the browser's list: the plot of one star, its phase
// view, an overlay of downloaded observations, and the plot's export.
#pragma once

#include "browse/AavsoDownload.h"
#include "browse/PhaseFold.h"
#include "browse/VPlotDataSource.h"
#include "db/StarElements.h"
#include "db/ObservationList.h"

#include <wx/panel.h>

#include <functional>
#include <vector>

class VPlotCtrl;
class wxBitmapButton;
class wxCheckBox;
class wxTextCtrl;

class LightCurvePanel : public wxPanel, public VPlotDataSource
{
public:
    enum
    {
        ID_PLOT = 109,
        ID_PLOT_OPTIONS = 110,
        ID_PHASE = 201,
        ID_PERIOD = 202,
        ID_EPOCH = 203,
        ID_PHASE_FROM = 204,
        ID_PHASE_TO = 205,
        ID_OVERLAY = 206,
        ID_EXPORT = 207
    };

    explicit LightCurvePanel(wxWindow* parent);
    ~LightCurvePanel() override;

    // The star's observations, drawn whole; the phase view and the elements
    // fields take the star's shipped elements.
    void ShowStar(const wxString& name, const ObservationList& observations);
    const ObservationList& GetObservations() const { return m_observations; }
    // Marks the point of the observation (-1: none).
    void MarkObservation(int id);
    // A click on a point of the observer's own hands over the observation's id.
    void SetSelectHandler(std::function<void(int id)> handler) { m_select = std::move(handler); }
    // Called after the options page changed the options.
    void SetOptionsHandler(std::function<void()> handler) { m_optionsChanged = std::move(handler); }
    // The options page's grid, marks and axis choice.
    void ApplyOptions();

    // The phase view of the fields' period and epoch; false (and the time
    // view kept) when they are no valid elements.
    bool ShowPhase(bool on);
    bool ShowsPhase() const { return m_phase; }
    // Lays a downloaded file's observations over the curve; false with a
    // message when the file holds none.
    bool AddOverlay(const wxString& path);
    size_t OverlayCount() const { return m_overlay.size(); }
    // What is on screen, drawn at that size into a PNG or SVG file (by the extension).
    bool ExportPlot(const wxString& path, const wxSize& size);

    // The points drawn.
    int GetCount() const override;
    VPlotData GetData(int index) const override;
    // The tooltip of a pixel of the plot: the observation under it, if any.
    wxString PointText(const wxPoint& pixel) const;

    VPlotCtrl* GetPlot() const { return m_plot; }
    wxBitmapButton* GetOptionsButton() const { return m_options; }

private:
    void CreateControls();
    void Rebuild(bool home);
    void UpdateLegend();
    int PointAt(const wxPoint& pixel) const;
    void OnOptions(wxCommandEvent& event);
    void OnOverlay(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    bool ReadFields(LightElements& elements, PhaseRange& range) const;

    ObservationList m_observations;
    std::vector<VPlotData> m_own;      // of the observations, in their order
    std::vector<VPlotData> m_overlay;  // of the overlaid file
    std::vector<DownloadedObservation> m_overlaid;
    std::vector<VPlotData> m_shown;  // what the plot draws: folded in the phase view
    wxString m_star;
    wxString m_type;  // the star's GCVS type
    const StarElements* m_elements = nullptr;  // of the star shown, nullptr when none
    bool m_phase = false;
    int m_markedId = -1;  // the observation whose point is marked
    std::function<void(int)> m_select;
    std::function<void()> m_optionsChanged;

    VPlotCtrl* m_plot = nullptr;
    wxBitmapButton* m_options = nullptr;
    wxCheckBox* m_phaseBox = nullptr;
    wxTextCtrl* m_period = nullptr;
    wxTextCtrl* m_epoch = nullptr;
    wxTextCtrl* m_from = nullptr;
    wxTextCtrl* m_to = nullptr;
};
