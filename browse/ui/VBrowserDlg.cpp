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
#include "browse/InstrumentNames.h"
#include "browse/ObservationCsv.h"
#include "browse/ObservationStatistics.h"
#include "browse/ui/LightCurvePanel.h"
#include "browse/ui/myOBListCtrl.h"
#include "browse/ui/wxObsFilter.h"
#include "browse/ui/wxPlist.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "entry/ui/ObservationDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

namespace
{
// Lists the observations of a chosen interval and, on request, plots the star of the selected row
// below them. The chosen entry sets m_interval, Reload queries the database with it into
// m_observations, and the list shows that same object by pointer. Rows are positions in
// m_observations, so any sort or reload invalidates them; the handlers carry an observation's id
// across such a step and look its row up again. Add, modify and delete change the database first
// and then reload. Closing stores the choice, size, sash and columns for the next opening.
const char* const ColumnPrefix = "ObsBrowser";
// In device-independent pixels.
const int PlotHeight = 260;

// wxTRANSLATE just marks the texts for the message catalogue, since a static table is built before
// a language is loaded. The entry with id 0 ends the table.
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
    {VBrowserDlg::ID_EXPORT_LIST, wxTRANSLATE("Save the selected observations, or all of the list, as a CSV file")},
    {0, nullptr},
};
}  // namespace

// The order matters: BindEvents dereferences the controls, the stored choice can be checked once
// the entries are filled in, and Reload needs the interval that SelectChoice sets.
VBrowserDlg::VBrowserDlg(wxWindow* parent)
    : TesselDialog(parent, _("Browse Observations"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetHelpPage("mn_browse.html");
    CreateControls();
    SetToolTips(ToolTips);
    BindEvents();

    m_choice = BrowseSettings::Loaded().dateSelect;
    FillIntervalChoice();
    // A stored position may no longer exist, for instance when there are fewer profiles than last
    // time. With 12 entries, a stored 12 falls back to the first entry, 0.
    if (m_choice < 0 || m_choice >= static_cast<int>(m_intervalChoice->GetCount()))
        m_choice = 0;
    m_intervalChoice->SetSelection(m_choice);
    SelectChoice(m_choice);
    m_plottedStar.clear();
    Reload();
    const BrowseSettings stored = BrowseSettings::Loaded();
    // Nothing stored leaves the fitted size. Each dimension is raised to the minimum by itself: a
    // stored 400 x 700 with a minimum of 600 x 500 opens at 600 x 700.
    if (stored.width > 0 && stored.height > 0)
        SetSize(wxSize(std::max(stored.width, GetMinSize().x), std::max(stored.height, GetMinSize().y)));
    m_intervalChoice->SetFocus();
}

VBrowserDlg::~VBrowserDlg() = default;

// Defined here because the header just forward declares LightCurvePanel.
VPlotCtrl* VBrowserDlg::GetPlot() const
{
    return m_curve->GetPlot();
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

    m_splitter = new wxSplitterWindow(this, ID_SPLITTER, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    // With wxWidgets' default of zero, dragging the sash to an edge would remove a pane and leave
    // the check box out of step with the splitter.
    m_splitter->SetMinimumPaneSize(FromDIP(80));
    // Height gained or lost by the dialog is shared equally between list and curve.
    m_splitter->SetSashGravity(0.5);
    m_list = new myOBListCtrl(m_splitter, ID_LIST);
    m_list->CreateColumns(ColumnPrefix);
    m_curve = new LightCurvePanel(m_splitter);
    // The splitter starts with the list alone. The curve already exists as its hidden child, so
    // handlers can be bound to it before it is first shown.
    m_curve->Hide();
    m_splitter->Initialize(m_list);
    // Wide enough for every column as stored, within the screen.
    int columns = 0;
    for (int i = 0; i < m_list->GetColumnCount(); ++i)
        columns += m_list->GetColumnWidth(i);
    const int screen = wxDisplay(0u).GetClientArea().width * 9 / 10;
    // At 100% scaling on a screen 1920 wide the limit is 1728: columns totalling 700 ask for 724,
    // columns totalling 500 get the floor of 640, and columns totalling 2000 are cut to 1728.
    m_splitter->SetMinSize(wxSize(std::min(screen, std::max(FromDIP(640), columns + FromDIP(24))), FromDIP(300)));
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(m_splitter, 1, wxEXPAND | wxRIGHT, margin);
    middle->Add(CreateButtons(), 0);
    top->Add(middle, 1, wxEXPAND | wxALL, margin);

    m_showCurve = new wxCheckBox(this, ID_PANE, _("Show Lightcurve"));
    top->Add(m_showCurve, 0, wxLEFT | wxRIGHT | wxBOTTOM, margin);
    FitContent();
    // The fitted height is kept as the minimum, while the width may shrink to two thirds, leaving
    // the list narrower than its columns.
    SetMinSize(wxSize(GetSize().x * 2 / 3, GetSize().y));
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
        {ID_EXPORT_LIST, wxTRANSLATE("&Export...")},  {wxID_HELP, wxTRANSLATE("&Help")},
    };
    // The labels are translated here, at run time; the table holds the untranslated texts.
    for (const auto& row : rows)
        buttons->Add(new wxButton(this, row.id, wxGetTranslation(row.label)), 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    // Has to follow the loop: FindWindow finds the button once it has been created.
    static_cast<wxButton*>(FindWindow(wxID_CLOSE))->SetDefault();
    return buttons;
}

// Activating a row and pressing Delete in the list call the same handlers as the Modify and Delete
// buttons, so confirmation, reload and reselection exist once.
void VBrowserDlg::BindEvents()
{
    Bind(wxEVT_CHOICE, &VBrowserDlg::OnIntervalChanged, this, ID_INTERVAL);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnModify, this, ID_MODIFY);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnReport, this, ID_REPORT);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnStatistics, this, ID_STATISTICS);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnExportList, this, ID_EXPORT_LIST);
    Bind(wxEVT_BUTTON, &VBrowserDlg::OnClose, this, wxID_CLOSE);
    m_showCurve->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { ShowLightCurve(event.IsChecked()); });
    // The curve holds the star's observations from the whole database, the list just those of the
    // interval. A picked point may therefore have no row, which is why it is also marked directly
    // and not left to the list's selection event.
    m_curve->SetSelectHandler([this](int id) {
        SelectId(id);
        m_curve->MarkObservation(id);
    });
    // The curve's options also decide whether the list shows its dates in UT, so a change there is
    // passed on.
    m_curve->SetOptionsHandler([this] { m_list->SetUtDates(LightCurveOptions::ForBrowser().utDates); });
    Bind(wxEVT_CHAR_HOOK, &VBrowserDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &VBrowserDlg::OnCloseWindow, this);
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortByColumn(event.GetColumn()); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        UpdateLightCurve(false);
        event.Skip();  // the list's tooltip follows the selection too
    });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent modify(wxEVT_BUTTON, ID_MODIFY);
        OnModify(modify);
    });
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() != WXK_DELETE)
        {
            // Without Skip the list would lose its other keys, such as the arrows.
            event.Skip();
            return;
        }
        wxCommandEvent remove(wxEVT_BUTTON, ID_DELETE);
        OnDelete(remove);
    });
}

// The position of an entry is its meaning: date categories first, then "Special...", then the
// profiles. SelectChoice relies on this order. Clear drops the selection, so the caller has to set
// it again.
void VBrowserDlg::FillIntervalChoice()
{
    m_intervalChoice->Clear();
    FillItems(this, ID_INTERVAL, wxGetTranslation(DateCategoryLabels));
    m_intervalChoice->Append(_("Special..."));
    for (const wxString& name : FilterProfiles::Names())
        m_intervalChoice->Append(ChoiceOfProfile(name));
}

// Entries before CHOICE_SPECIAL are category numbers, used as they are; those after it are turned
// back from their label into a profile name. CHOICE_SPECIAL itself gets here just from the
// constructor, as the other callers handle it themselves.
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

// A special filter is taken from m_interval, where it was put when the filter dialog was accepted;
// going through SelectChoice would not use that text.
void VBrowserDlg::RefreshInterval()
{
    if (m_choice == CHOICE_SPECIAL)
        m_interval.SelectFilter(m_interval.specialFilter);
    else
        SelectChoice(m_choice);
}

// The list is detached first because it points at m_observations, which is being replaced. The
// current sort order is kept. Callers that want to keep the selection must read its id before this
// call.
void VBrowserDlg::Reload()
{
    m_list->SetObservations(nullptr);
    m_observations = ObservationDb::Get().Query(m_interval.from, m_interval.to, m_interval.starCondition);
    m_observations.Sort(m_sortKey, m_direction);
    m_list->SetObservations(&m_observations);
}

// Both a negative id and an id that is not listed end in no selected row.
void VBrowserDlg::SelectId(int id)
{
    m_list->SelectRow(id < 0 ? -1 : m_observations.IndexOfId(id));
}

int VBrowserDlg::SelectedId() const
{
    const long row = m_list->SelectedRow();
    return row < 0 ? -1 : m_observations.IdAt(static_cast<size_t>(row));
}

// A click on the current sort column reverses it, another column starts ascending. From id
// ascending, two clicks on the star column give direction 1, then -1. Columns without a sort key
// are ignored.
void VBrowserDlg::SortByColumn(int shown)
{
    const int key = SortKeyOfColumn(shown);
    if (key < 0)
        return;
    m_direction = key == m_sortKey ? -m_direction : 1;
    m_sortKey = key;
    // Read before sorting, while the selected row still refers to the same observation.
    const int selected = SelectedId();
    m_observations.Sort(m_sortKey, m_direction);
    m_list->SetObservations(&m_observations);
    m_list->ShowSortArrow(shown, m_direction > 0);
    SelectId(selected);
}

// Queries the star's observations just when the star differs from the plotted one, and otherwise
// moves the mark. Callers pass force after a change in the database, when the name is the same but
// the points may not be. With no row selected the curve stays as it is.
void VBrowserDlg::UpdateLightCurve(bool force)
{
    // A hidden curve draws nothing; showing it draws the curve.
    if (!ShowsLightCurve())
        return;
    const long row = m_list->SelectedRow();
    if (row < 0)
        return;
    const wxString name = m_observations.StarNameAt(static_cast<size_t>(row));
    if (force || name != m_plottedStar || m_plottedStar.empty())
    {
        m_plottedStar = name;
        m_curve->ShowStar(name, ObservationDb::Get().ByStarName(name));
    }
    m_curve->MarkObservation(m_observations.IdAt(static_cast<size_t>(row)));
}

bool VBrowserDlg::ShowsLightCurve() const
{
    return m_splitter->IsSplit();
}

// Also called from code, so the check box is set here too; SetValue sends no event and cannot lead
// back into this method.
void VBrowserDlg::ShowLightCurve(bool show)
{
    m_showCurve->SetValue(show);
    if (show == ShowsLightCurve())
        return;
    if (!show)
    {
        m_splitter->Unsplit(m_curve);
        // Forgetting the star makes sure that it is drawn afresh and not taken for already
        // plotted.
        m_plottedStar.clear();
        return;
    }
    // Taller by the plot when the list would be squeezed, within the screen.
    const int screen = wxDisplay(0u).GetClientArea().height;
    const int wanted = m_splitter->GetSize().y + FromDIP(PlotHeight);
    // At 100% scaling a splitter 400 high is below 560, so the dialog grows by 260, up to the
    // screen height. One 600 high is split without growing.
    if (m_splitter->GetSize().y < FromDIP(300) + FromDIP(PlotHeight))
        SetSize(GetSize().x, std::min(screen, GetSize().y + wanted - m_splitter->GetSize().y));
    m_curve->Show();
    const int sash = BrowseSettings::Loaded().sashPosition;
    // A position of 0 lets wxWidgets split in the middle.
    m_splitter->SplitHorizontally(m_list, m_curve, sash > 0 ? sash : 0);
    UpdateLightCurve(true);
}

std::optional<ReportOpening> VBrowserDlg::GetReportOpening() const
{
    return ReportOpeningOfChoice(m_choice, m_interval.specialFilter, m_intervalChoice->GetString(m_choice));
}

// m_choice changes just after the special filter has been accepted, so cancelling leaves interval,
// list and m_choice untouched and puts the previous entry back.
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
        // The profiles are read again after the filter dialog; refilling drops the selection,
        // hence the next line.
        FillIntervalChoice();
        m_intervalChoice->SetSelection(CHOICE_SPECIAL);
    }
    else
        SelectChoice(choice);
    m_choice = choice;
    // Must come before Reload, which replaces the rows that the selection refers to.
    const int selected = SelectedId();
    Reload();
    // The plot follows the selection: the same observation, or the first row.
    if (m_observations.IndexOfId(selected) >= 0)
        SelectId(selected);
    else
        m_list->SelectRow(m_observations.empty() ? -1 : 0);
    UpdateLightCurve(false);
}

void VBrowserDlg::OnAdd(wxCommandEvent&)
{
    ObservationDlg entry(this);
    entry.ShowModal();
    // The id decides, not the way the dialog was closed: -1 means there is no observation to show.
    const int id = entry.GetObservationId();
    if (id != -1)
    {
        RefreshInterval();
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

// Works on every selected row. The id to select next is fetched beforehand, since row numbers
// shift with the reload.
void VBrowserDlg::OnDelete(wxCommandEvent&)
{
    const std::vector<long> rows = m_list->SelectedRows();
    if (rows.empty())
        return;
    // No is the default: Enter alone deletes nothing.
    if (wxMessageBox(DeleteQuestion(rows.size()), _("Browse Observations"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION,
                     this) == wxYES)
    {
        const int next = RowAfterDelete(rows, static_cast<int>(m_observations.size()));
        const int nextId = next < 0 ? -1 : m_observations.IdAt(static_cast<size_t>(next));
        // m_observations is not queried again until the loop is done, so the collected row numbers
        // stay valid throughout.
        for (const long row : rows)
            ObservationDb::Get().Delete(m_observations[static_cast<size_t>(row)]);
        RefreshInterval();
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
        // The pointer refers to a local and is good for the duration of this call. Null stands for
        // no opening.
        frame->OpenReport(this, opening ? &*opening : nullptr);
    }
    m_list->SetFocus();
}

// Counts what is listed, not the whole database. The labels are separated by bars and pair up with
// the values of Texts() by position.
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

void VBrowserDlg::OnExportList(wxCommandEvent&)
{
    if (m_observations.empty())
        return;
    wxFileDialog save(this, _("Export the list"), wxEmptyString, "observations.csv", _("CSV files (*.csv)|*.csv"),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (save.ShowModal() != wxID_OK)
        return;
    const size_t selected = m_list->SelectedRows().size();
    bool selectedOnly = false;
    // One selected row is just the usual cursor in the list, so with none or one selected the
    // whole list is exported without asking.
    if (selected > 1)
    {
        const int answer = wxMessageBox(
            wxString::Format(_("Export only the %zu selected observations? No exports the whole list."), selected),
            _("Export the list"), wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
        if (answer == wxCANCEL)
            return;
        selectedOnly = answer == wxYES;
    }
    if (!ExportList(save.GetPath(), selectedOnly))
        wxMessageBox(wxString::Format(_("Cannot write %s."), save.GetPath()), _("Export the list"),
                     wxOK | wxICON_ERROR, this);
}

// An empty row list stands for all observations, so selectedOnly without a selection also writes
// everything.
bool VBrowserDlg::ExportList(const wxString& path, bool selectedOnly)
{
    std::vector<size_t> rows;
    if (selectedOnly)
    {
        for (const long row : m_list->SelectedRows())
            rows.push_back(static_cast<size_t>(row));
    }
    InstrumentNames instruments;
    const std::string csv = ObservationCsv(m_observations, rows, instruments);
    // Binary mode keeps the line ends exactly as ObservationCsv made them.
    wxFFile file(path, "wb");
    // Close counts as well: buffered data may reach the disk only then, so a full disk can show up
    // this late.
    return file.IsOpened() && file.Write(csv.data(), csv.size()) == csv.size() && file.Close();
}

void VBrowserDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Returning without Skip swallows the key, so Escape does not close the dialog.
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
        // Round from the last control to the first and back.
        const wxWindow* focus = FindFocus();
        if (!event.ShiftDown() && focus == m_showCurve)
        {
            m_intervalChoice->SetFocus();
            return;
        }
        if (event.ShiftDown() && focus == m_intervalChoice)
        {
            m_showCurve->SetFocus();
            return;
        }
    }
    event.Skip();
}

// Saves before Finish ends the dialog, while the controls can still be asked for their state.
void VBrowserDlg::OnClose(wxCommandEvent&)
{
    BrowseSettings state;
    state.dateSelect = m_choice;
    // Any other choice stores an empty filter.
    state.specialFilter = m_choice == CHOICE_SPECIAL ? m_interval.specialFilter : wxString();
    state.width = GetSize().x;
    state.height = GetSize().y;
    // Without a visible curve there is no current sash, so the stored position is written back
    // instead of being lost.
    state.sashPosition = ShowsLightCurve() ? m_splitter->GetSashPosition() : BrowseSettings::Loaded().sashPosition;
    state.Save();
    // Must use the same prefix as CreateColumns, which reads the columns under it.
    SaveColumns(m_list, ColumnPrefix);
    Finish(wxID_OK);
}

// Closing by the window frame takes the same path as the Close button, so the state is saved there
// too.
void VBrowserDlg::OnCloseWindow(wxCloseEvent&)
{
    wxCommandEvent close(wxEVT_BUTTON, wxID_CLOSE);
    OnClose(close);
}
