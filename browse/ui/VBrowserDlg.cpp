// "Browse Observations".
#include "browse/ui/VBrowserDlg.h"

#include "app/ArtIds.h"
#include "app/Catalogues.h"
#include "app/FrameServices.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/KeyboardHabits.h"
#include "app/ui/wxProperties.h"
#include "browse/BrowseSettings.h"
#include "browse/BrowserColumns.h"
#include "browse/LightCurve.h"
#include "browse/ObservationStatistics.h"
#include "browse/ui/VFainterPlotSymbol.h"
#include "browse/ui/VPlotCtrl.h"
#include "browse/ui/VPlotOptionsPropPage.h"
#include "browse/ui/myOBListCtrl.h"
#include "browse/ui/wxObsFilter.h"
#include "browse/ui/wxPlist.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "entry/ui/ObservationDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
const char* const ColumnPrefix = "ObsBrowser";
// In device-independent pixels.
const wxSize PlotSize(420, 240);

const ToolTipEntry ToolTips[] = {
    {VBrowserDlg::ID_INTERVAL, wxTRANSLATE("Select the date interval to show observations on the list")},
    {VBrowserDlg::ID_LIST, wxTRANSLATE("List of observations made in the selected date interval")},
    {wxID_CLOSE, wxTRANSLATE("Close this dialog box")},
    {VBrowserDlg::ID_ADD, wxTRANSLATE("Add new observations to the list")},
    {VBrowserDlg::ID_DELETE, wxTRANSLATE("Delete the selected observation")},
    {VBrowserDlg::ID_MODIFY, wxTRANSLATE("Modify the selected observation")},
    {VBrowserDlg::ID_REPORT, wxTRANSLATE("Make report of the current selection")},
    {VBrowserDlg::ID_STATISTICS, wxTRANSLATE("Show statistics of the observations on the list")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box")},
    {VBrowserDlg::ID_PANE, wxTRANSLATE("Show/hide light curve")},
    {VBrowserDlg::ID_PLOT, wxTRANSLATE("The light curve of the selected variable star")},
    {VBrowserDlg::ID_PLOT_OPTIONS, wxTRANSLATE("Set options for showing light curve")},
    {0, nullptr},
};

// The symbols of the light curve's classes (LightCurveSymbol), by colour.
const struct
{
    unsigned char red, green, blue;
} SymbolColours[SYMBOL_FAINTER] = {{0, 0, 0}, {0, 0, 128}, {32, 32, 255}, {0, 92, 0}, {226, 0, 0}, {128, 0, 0}};
}  // namespace

VBrowserDlg::VBrowserDlg(wxWindow* parent)
    : TesselDialog(parent, _("Browse Observations"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetHelpPage("mn_browse.html");
    CreateControls();
    SetToolTips(ToolTips);
    BindEvents();

    m_choice = BrowseSettings::Loaded().dateSelect;
    FillIntervalChoice();
    if (m_choice < 0 || m_choice >= static_cast<int>(m_intervalChoice->GetCount()))
        m_choice = 0;
    m_intervalChoice->SetSelection(m_choice);
    SelectChoice(m_choice);
    m_plottedStar.clear();
    Reload();
    m_intervalChoice->SetFocus();
}

VBrowserDlg::~VBrowserDlg()
{
    // The plot may paint once more while the dialog goes.
    if (m_plot)
        m_plot->SetDataSource(nullptr);
}

void VBrowserDlg::CreateControls()
{
    const int gap = FromDIP(6);
    const int margin = FromDIP(12);
    AddTitle(_("Browse Observations"), _("Browsing your observations. You can add, delete or modify them also."),
             TESSEL_ART_ICON_BROWSE);
    wxBoxSizer* top = Content();

    auto* interval = new wxBoxSizer(wxHORIZONTAL);
    interval->Add(new wxStaticText(this, ID_INTERVAL_LABEL, _("&Interval")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  gap);
    m_intervalChoice = new wxChoice(this, ID_INTERVAL);
    interval->Add(m_intervalChoice, 1);
    top->Add(interval, 0, wxLEFT | wxRIGHT | wxTOP, margin);

    m_list = new myOBListCtrl(this, ID_LIST);
    m_list->SetMinSize(FromDIP(wxSize(640, 300)));
    m_list->CreateColumns(ColumnPrefix);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(m_list, 1, wxEXPAND | wxRIGHT, margin);
    middle->Add(CreateButtons(), 0);
    top->Add(middle, 1, wxEXPAND | wxALL, margin);

    m_pane = new wxCollapsiblePane(this, ID_PANE, _("Show Lightcurve"));
    CreatePlot(m_pane->GetPane());
    top->Add(m_pane, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, margin);
    FitContent();
}

wxSizer* VBrowserDlg::CreateButtons()
{
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const struct
    {
        int id;
        const char* label;
    } rows[] = {
        {wxID_CLOSE, wxTRANSLATE("&Close")},          {ID_ADD, wxTRANSLATE("&Add")},
        {ID_DELETE, wxTRANSLATE("&Delete")},          {ID_MODIFY, wxTRANSLATE("&Modify")},
        {ID_REPORT, wxTRANSLATE("&Report")},          {ID_STATISTICS, wxTRANSLATE("&Statistics")},
        {wxID_HELP, wxTRANSLATE("&Help")},
    };
    for (const auto& row : rows)
        buttons->Add(new wxButton(this, row.id, wxGetTranslation(row.label)), 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    static_cast<wxButton*>(FindWindow(wxID_CLOSE))->SetDefault();
    return buttons;
}

void VBrowserDlg::CreatePlot(wxWindow* pane)
{
    m_plot = new VPlotCtrl(pane, ID_PLOT, wxDefaultPosition, FromDIP(PlotSize));
    m_plot->SetMinSize(FromDIP(PlotSize));
    for (VPlotAxis* axis : {&m_plot->GetXAxis(), &m_plot->GetYAxis()})
        axis->SetFlags(VPlotAxis::SHOW_TICKS | VPlotAxis::SHOW_LABELS);
    m_plot->GetXAxis().SetLabels("%7.0f", *wxSMALL_FONT, 5);
    m_plot->GetYAxis().SetLabels("%4.1f", *wxSMALL_FONT, 5);
    for (int symbol = 0; symbol < SYMBOL_FAINTER; ++symbol)
    {
        const auto& c = SymbolColours[symbol];
        m_plot->SetSymbol(symbol, new VPlotSymbol(wxColour(c.red, c.green, c.blue), 4));
    }
    m_plot->SetSymbol(SYMBOL_FAINTER, new VFainterPlotSymbol(wxColour(128, 128, 128), 8));
    const LightCurveOptions options = LightCurveOptions::ForBrowser();
    m_plot->EnableGrid(options.showGrid);
    m_plot->SetBandFilter(options.filters);

    m_plotOptions = new wxBitmapButton(pane, ID_PLOT_OPTIONS,
                                       wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_LCPROPS, wxART_OTHER));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_plot, 1, wxEXPAND | wxRIGHT, FromDIP(6));
    sizer->Add(m_plotOptions, 0, wxALIGN_TOP);
    pane->SetSizer(sizer);
}

void VBrowserDlg::BindEvents()
{
    Bind(wxEVT_CHOICE, &VBrowserDlg::OnIntervalChanged, this, ID_INTERVAL);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnModify, this, ID_MODIFY);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnReport, this, ID_REPORT);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnStatistics, this, ID_STATISTICS);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnPlotOptions, this, ID_PLOT_OPTIONS);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnClose, this, wxID_CLOSE);
    Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, &VBrowserDlg::OnPaneChanged, this, ID_PANE);
    Bind(wxEVT_CHAR_HOOK, &VBrowserDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &VBrowserDlg::OnCloseWindow, this);
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortByColumn(event.GetColumn()); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateLightCurve(false); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent modify(wxEVT_BUTTON, ID_MODIFY);
        OnModify(modify);
    });
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() != WXK_DELETE)
        {
            event.Skip();
            return;
        }
        wxCommandEvent remove(wxEVT_BUTTON, ID_DELETE);
        OnDelete(remove);
    });
}

void VBrowserDlg::FillIntervalChoice()
{
    m_intervalChoice->Clear();
    FillItems(this, ID_INTERVAL, wxGetTranslation(DateCategoryLabels));
    m_intervalChoice->Append(_("Special..."));
    for (const wxString& name : FilterProfiles::Names())
        m_intervalChoice->Append(ChoiceOfProfile(name));
}

void VBrowserDlg::SelectChoice(int choice)
{
    if (choice < CHOICE_SPECIAL)
    {
        m_interval.SelectCategory(choice);
        return;
    }
    const wxString name = choice == CHOICE_SPECIAL ? wxString() : ProfileNameOfChoice(m_intervalChoice->GetString(choice));
    m_interval.SelectProfile(name);
}

void VBrowserDlg::Reload()
{
    m_list->SetObservations(nullptr);
    m_observations = ObservationDb::Get().Query(m_interval.from, m_interval.to, m_interval.starCondition);
    m_observations.Sort(m_sortKey, m_direction);
    m_list->SetObservations(&m_observations);
}

void VBrowserDlg::SelectId(int id)
{
    m_list->SelectRow(id < 0 ? -1 : m_observations.IndexOfId(id));
}

int VBrowserDlg::SelectedId() const
{
    const long row = m_list->SelectedRow();
    return row < 0 ? -1 : m_observations.IdAt(static_cast<size_t>(row));
}

void VBrowserDlg::SortByColumn(int shown)
{
    const int key = SortKeyOfColumn(shown);
    if (key < 0)
        return;
    m_direction = key == m_sortKey ? -m_direction : 1;
    m_sortKey = key;
    const int selected = SelectedId();
    m_observations.Sort(m_sortKey, m_direction);
    m_list->SetObservations(&m_observations);
    SelectId(selected);
}

int VBrowserDlg::GetCount() const
{
    return static_cast<int>(m_points.size());
}

VPlotData VBrowserDlg::GetData(int index) const
{
    return m_points[static_cast<size_t>(index)];
}

void VBrowserDlg::UpdateLightCurve(bool force)
{
    // A folded pane draws nothing; unfolding it draws the curve.
    if (!m_pane->IsExpanded())
        return;
    const long row = m_list->SelectedRow();
    if (row < 0)
        return;
    const wxString name = m_observations.StarNameAt(static_cast<size_t>(row));
    if (!force && name == m_plottedStar && !m_plottedStar.empty())
        return;
    m_plottedStar = name;
    const ObservationList lightCurve = ObservationDb::Get().ByStarName(name);
    // The points are made once here; the plot asks for them at every paint.
    m_points.clear();
    m_points.reserve(lightCurve.size());
    for (const Observation& o : lightCurve)
        m_points.push_back(LightCurvePoint(o));
    m_plot->SetDataSource(this);
    const LightCurveAxes axes = ChooseLightCurveAxes(lightCurve);
    m_plot->GetXAxis().SetRange(axes.jd.min, axes.jd.max);
    m_plot->GetXAxis().SetTicks(axes.jd.step, 10, *wxBLACK);
    m_plot->GetYAxis().SetRange(axes.magnitude.min, axes.magnitude.max);
    m_plot->GetYAxis().SetTicks(axes.magnitude.step, 10, *wxBLACK);
    m_plot->Refresh();
}

std::optional<ReportOpening> VBrowserDlg::GetReportOpening() const
{
    return ReportOpeningOfChoice(m_choice, m_interval.specialFilter, m_intervalChoice->GetString(m_choice));
}

void VBrowserDlg::OnIntervalChanged(wxCommandEvent&)
{
    const int previous = m_choice;
    const int choice = m_intervalChoice->GetSelection();
    if (choice == CHOICE_SPECIAL)
    {
        wxObsFilter filter(this);
        filter.Parse(m_interval.specialFilter);
        if (filter.ShowModal() != wxID_OK)
        {
            m_intervalChoice->SetSelection(previous);
            return;
        }
        m_interval.Apply(filter.GetRecord());
        m_interval.specialFilter = filter.Encode();
        FillIntervalChoice();
        m_intervalChoice->SetSelection(CHOICE_SPECIAL);
    }
    else
        SelectChoice(choice);
    m_choice = choice;
    Reload();
    UpdateLightCurve(false);
}

void VBrowserDlg::OnAdd(wxCommandEvent&)
{
    ObservationDlg entry(this);
    entry.ShowModal();
    const int id = entry.GetObservationId();
    if (id != -1)
    {
        if (m_choice == DATE_LAST_NIGHT)
            m_interval.SelectCategory(DATE_LAST_NIGHT);
        Reload();
        SelectId(id);
        UpdateLightCurve(true);
    }
    m_list->SetFocus();
}

void VBrowserDlg::OnModify(wxCommandEvent&)
{
    const int id = SelectedId();
    if (id < 0)
        return;
    ObservationDlg entry(this);
    entry.SetModifyMode(id, _("Modify observation"));
    if (entry.ShowModal() == wxID_OK)
    {
        Reload();
        SelectId(id);
        UpdateLightCurve(true);
    }
    m_list->SetFocus();
}

void VBrowserDlg::OnDelete(wxCommandEvent&)
{
    const long row = m_list->SelectedRow();
    if (row < 0)
        return;
    if (wxMessageBox(_("Do you really want to delete this observation?"), _("Browse Observations"),
                     wxYES_NO | wxICON_QUESTION, this) == wxYES)
    {
        const int next = RowAfterDelete(static_cast<int>(row), static_cast<int>(m_observations.size()));
        const int nextId = next < 0 ? -1 : m_observations[static_cast<size_t>(next)].id;
        ObservationDb::Get().Delete(m_observations[static_cast<size_t>(row)]);
        if (m_choice == DATE_LAST_NIGHT)
            m_interval.SelectCategory(DATE_LAST_NIGHT);
        Reload();
        SelectId(nextId);
        UpdateLightCurve(true);
    }
    m_list->SetFocus();
}

void VBrowserDlg::OnReport(wxCommandEvent&)
{
    if (m_observations.empty())
    {
        wxMessageBox(_("No observations in this selection to create report"), GetTitle(), wxOK | wxICON_EXCLAMATION,
                     this);
        return;
    }
    // Through the main window: the report dialog itself uses this folder's
    // filter and statistics dialogs.
    if (FrameServices* frame = GetFrameServices())
    {
        const std::optional<ReportOpening> opening = GetReportOpening();
        frame->OpenReport(this, opening ? &*opening : nullptr);
    }
    m_list->SetFocus();
}

void VBrowserDlg::OnStatistics(wxCommandEvent&)
{
    const ObservationStatistics statistics =
        ComputeStatistics(m_observations, IsHungarianInterface(), -1);
    wxPlist list(this, _("Statistics of Observations"), TESSEL_ART_ICON_BROWSE,
                 _("Statistical data of the selected observations"),
                 SplitList(_("Observations total|Inner sanctums|'Fainter than' observations|Observed stars|"
                             "Instruments|")),
                 statistics.Texts());
    list.ShowModal();
}

void VBrowserDlg::OnPlotOptions(wxCommandEvent&)
{
    const LightCurveOptions before = LightCurveOptions::ForBrowser();
    wxProperties notebook(_("Light Curve Options"), this);
    notebook.AddPages({new VPlotOptionsPropPage(notebook.GetNotebook())});
    if (notebook.ShowModal() != wxID_OK)
        return;
    const LightCurveOptions after = LightCurveOptions::ForBrowser();
    if (after.showGrid == before.showGrid && after.filters == before.filters)
        return;
    m_plot->EnableGrid(after.showGrid);
    m_plot->SetBandFilter(after.filters);
    m_plot->Refresh();
}

void VBrowserDlg::OnPaneChanged(wxCollapsiblePaneEvent&)
{
    if (!m_pane->IsExpanded())
    {
        m_plottedStar.clear();
        Layout();
        Fit();
        return;
    }
    Layout();
    Fit();
    if (!m_plotResized)
    {
        m_plotResized = true;
        const int screen = wxDisplay(wxDisplay::GetFromWindow(this) == wxNOT_FOUND
                                         ? 0u
                                         : static_cast<unsigned>(wxDisplay::GetFromWindow(this)))
                               .GetClientArea()
                               .height;
        const int excess = GetSize().y - screen;
        if (excess > 0)
        {
            const wxSize plot = FromDIP(PlotSize);
            m_plot->SetMinSize(wxSize(plot.x, std::max(FromDIP(80), plot.y - excess)));
            Layout();
            Fit();
        }
    }
    UpdateLightCurve(false);
}

void VBrowserDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE)
        return;
    // The interval choice is what selects the observations shown.
    if (IsFindKey(event))
    {
        m_intervalChoice->SetFocus();
        return;
    }
    if (key == WXK_TAB)
    {
        const wxWindow* focus = FindFocus();
        wxWindow* help = FindWindow(wxID_HELP);
        wxWindow* options = m_pane->IsExpanded() ? static_cast<wxWindow*>(m_plotOptions) : nullptr;
        if (!event.ShiftDown() && focus == help)
        {
            (options ? options : static_cast<wxWindow*>(m_intervalChoice))->SetFocus();
            return;
        }
        if (event.ShiftDown() && focus == m_intervalChoice)
        {
            (options ? options : help)->SetFocus();
            return;
        }
        if (event.ShiftDown() && focus == m_plotOptions)
        {
            help->SetFocus();
            return;
        }
    }
    event.Skip();
}

void VBrowserDlg::OnClose(wxCommandEvent&)
{
    BrowseSettings state;
    state.dateSelect = m_choice;
    state.specialFilter = m_choice == CHOICE_SPECIAL ? m_interval.specialFilter : wxString();
    state.Save();
    SaveColumns(m_list, ColumnPrefix);
    Finish(wxID_OK);
}

void VBrowserDlg::OnCloseWindow(wxCloseEvent&)
{
    wxCommandEvent close(wxEVT_BUTTON, wxID_CLOSE);
    OnClose(close);
}
