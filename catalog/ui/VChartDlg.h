// The "Chart Properties" dialog: the chart identifier of one star, and the star when the caller has none.
#pragma once

#include "app/ui/TesselDialog.h"

class VStarCtrl;
class wxTextCtrl;

// Set the star name (empty: the observer types it) and the chart identifier
// (empty: a new chart) before showing it; after OK read the identifier and,
// when the star was typed, the star's name in the catalogue's spelling. An
// unknown typed star is added to the catalogue through the star dialog. The
// dialog writes no chart itself.
class VChartDlg : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_STAR = 101,
        ID_CHART = 102
    };  // and the toolkit's OK, Cancel and Help

    explicit VChartDlg(wxWindow* parent);

    // Not SetName/GetName: those name the window itself.
    void SetStarName(const wxString& name) { m_starName = name; }
    void SetChartId(const wxString& chartId) { m_chartId = chartId; }
    const wxString& GetStarName() const { return m_starName; }
    const wxString& GetChartId() const { return m_chartId; }

    bool TransferDataToWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    // The window's title, and the title strip's.
    void ShowTitle(const wxString& title);
    // Shows the message of a faulty field and gives that field the focus.
    void Refuse(const wxString& message, wxWindow* field);

    wxString m_starName;
    wxString m_chartId;
    // The star was given by the caller when the dialog was shown.
    bool m_starGiven = false;

    VStarCtrl* m_starCtrl;
    wxTextCtrl* m_chartText;
};
