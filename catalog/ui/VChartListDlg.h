// The "Chart List" dialog: the stored charts, with commands to add, change and delete a star's chart.
#pragma once

#include "app/ui/TesselDialog.h"

class ChartListCtrl;

// Every command writes the star data table at once and shows the list again
// with the star concerned selected. Opened by the main window; ends with
// wxID_OK on Close.
class VChartListDlg : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_NEW = 101,
        ID_DELETE = 102,
        ID_MODIFY = 103,
        ID_LIST = 104
    };  // and the toolkit's Close and Help

    explicit VChartListDlg(wxWindow* parent);

    ChartListCtrl* GetList() const { return m_list; }

private:
    void UpdateButtons();
    // SaveChart, and a message when the database refuses it.
    bool Store(bool insert, const wxString& starName, const wxString& chartId);
    // Reads the charts again and selects the row of this star.
    void ShowChart(const wxString& starName);

    void OnNew(wxCommandEvent& event);
    void OnModify(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);

    ChartListCtrl* m_list;
};
