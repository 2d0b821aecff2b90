// The "Chart List" dialog.
#include "catalog/ui/VChartListDlg.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"
#include "catalog/ChartEdits.h"
#include "catalog/ui/ChartListCtrl.h"
#include "catalog/ui/VChartDlg.h"
#include "db/VStarDataDb.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
// Shows the stored charts in a list and runs the New, Modify and Delete commands on them. Each
// command looks up the star with FindChart, writes to the database where needed and ends in
// ShowChart, which reads the list again and selects a star. New and Modify write through Store,
// Delete goes to the star data table directly. The state of the buttons follows the selection, so
// UpdateButtons runs after each reload and each selection event.
wxString Caption()
{
    return _("Chart List");
}

wxString DeleteCaption()
{
    return _("Delete Chart");
}
}  // namespace

VChartListDlg::VChartListDlg(wxWindow* parent)
    : TesselDialog(parent, Caption(), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(Caption(), _("You can manage your charts here."), TESSEL_ART_ICON_CHARTS);
    SetHelpPage("mn_chartlist.html");

    m_list = new ChartListCtrl(this, ID_LIST);
    int width = 0;
    // At a scale of 1, columns adding up to 320 ask for 320 + 30 = 350 pixels, while a total of
    // 200 gives 230 and is raised to 300.
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
        width += m_list->GetColumnWidth(column);
    // Room for every column and the scroll bar.
    m_list->SetMinSize(wxSize(std::max(FromDIP(300), width + FromDIP(30)), FromDIP(240)));

    const int gap = FromDIP(6);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, ID_NEW, _("&New")), 0, wxEXPAND | wxBOTTOM, gap);
    buttons->Add(new wxButton(this, ID_MODIFY, _("&Modify")), 0, wxEXPAND | wxBOTTOM, gap);
    buttons->Add(new wxButton(this, ID_DELETE, _("&Delete")), 0, wxEXPAND | wxBOTTOM, gap);
    buttons->AddStretchSpacer();
    buttons->Add(MakeHelpButton(), 0, wxEXPAND | wxBOTTOM, gap);
    buttons->Add(new wxButton(this, wxID_CLOSE, _("&Close")), 0, wxEXPAND);

    PlaceListAndButtons(this, Content(), m_list, buttons);

    m_list->Reload();
    // The selection handlers are bound further down, so the first button state has to be set by
    // hand.
    UpdateButtons();

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    // Deselection needs its own handler: clearing the selection without choosing another row would
    // otherwise leave Modify and Delete enabled.
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    BindListCommands(m_list, ID_MODIFY, ID_DELETE);
    Bind(wxEVT_BUTTON, &VChartListDlg::OnNew, this, ID_NEW);
    Bind(wxEVT_BUTTON, &VChartListDlg::OnModify, this, ID_MODIFY);
    Bind(wxEVT_BUTTON, &VChartListDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, wxID_CLOSE);
}

void VChartListDlg::UpdateButtons()
{
    const bool selected = m_list->SelectedRow() != -1;
    FindWindow(ID_MODIFY)->Enable(selected);
    FindWindow(ID_DELETE)->Enable(selected);
}

void VChartListDlg::ShowChart(const wxString& starName)
{
    m_list->Reload(starName);
    m_list->SetFocus();
    UpdateButtons();
}

bool VChartListDlg::Store(bool insert, const wxString& starName, const wxString& chartId)
{
    // A result of zero or less counts as failure. The callers then return without a reload, so the
    // list keeps its rows and selection.
    if (SaveChart(insert, starName, chartId) > 0)
        return true;
    wxMessageBox(_("The chart could not be stored in the database."), GetTitle(), wxOK | wxICON_ERROR, this);
    return false;
}

void VChartListDlg::OnNew(wxCommandEvent&)
{
    VChartDlg dialog(this);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const StoredChart stored = FindChart(dialog.GetStarName());
    // Unchanged writes nothing but still reaches ShowChart, so the star's row gets selected.
    // NoStar ends the command without a message.
    switch (PlanNewChart(stored, dialog.GetChartId()))
    {
    case NewChart::NoStar:
        return;
    case NewChart::Unchanged:
        break;
    case NewChart::Overwrite:
        // No is the default button, so pressing Enter at once keeps the existing chart.
        if (wxMessageBox(_("Chart exists for this star. Do You want to overwrite it?"), GetTitle(),
                         wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
            return;
        if (!Store(false, stored.star.name, dialog.GetChartId()))
            return;
        break;
    case NewChart::Insert:
        if (!Store(true, stored.star.name, dialog.GetChartId()))
            return;
        break;
    }
    ShowChart(stored.star.name);
}

void VChartListDlg::OnModify(wxCommandEvent&)
{
    const StoredChart stored = FindChart(m_list->SelectedStarName());
    if (!stored.stored)
        return;
    VChartDlg dialog(this);
    dialog.SetStarName(stored.star.name);
    dialog.SetChartId(stored.chart.value);
    // The order of the conditions matters: Store runs only after the dialog ended with OK.
    if (dialog.ShowModal() != wxID_OK || !Store(false, stored.star.name, dialog.GetChartId()))
        return;
    ShowChart(stored.star.name);
}

void VChartListDlg::OnDelete(wxCommandEvent&)
{
    const StoredChart stored = FindChart(m_list->SelectedStarName());
    if (!stored.stored)
        return;
    if (wxMessageBox(wxString::Format(_("Do You want to delete chart of '%s'?"), stored.star.name), DeleteCaption(),
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The chart below (or, for the last row, above) takes the selection.
    const ChartListModel& rows = m_list->GetModel();
    const long row = m_list->SelectedRow();
    // With three rows, deleting row 1 picks row 2, and deleting row 2 picks row 1, as 2 + 1 is not
    // below 3. The neighbour is kept by name because row numbers shift in the reload, and it is
    // read before the deletion while the model still holds the old rows.
    const wxString neighbour = row + 1 < rows.GetCount() ? rows.GetStarName(row + 1) : rows.GetStarName(row - 1);
    if (VStarDataDb::Get().Delete(stored.chart) <= 0)
    {
        wxMessageBox(_("Chart cannot be deleted"), DeleteCaption(), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    ShowChart(neighbour);
}

