// The main window: logo, menus, toolbar and the status-bar clock.
#include "shell/ui/TesselFrame.h"

#include "app/ArtIds.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/NightMode.h"
#include "browse/ui/TonightDlg.h"
#include "browse/ui/VBrowserDlg.h"
#include "catalog/ObserverChange.h"
#include "catalog/ui/ObserverCommands.h"
#include "catalog/ui/ObserverProperties.h"
#include "catalog/ui/ReachWarningMessage.h"
#include "catalog/ui/VChartListDlg.h"
#include "catalog/ui/VStarListDlg.h"
#include "db/ui/RestoreBackup.h"
#include "entry/ui/ObservationDlg.h"
#include "import/ImportFormats.h"
#include "import/ui/Import.h"
#include "report/ui/wxReport.h"
#include "settings/ui/NewVersionCheck.h"
#include "settings/ui/VLanguageDlg.h"
#include "settings/ui/wxAbout.h"
#include "shell/CommandLineRun.h"
#include "shell/MainFrameLayout.h"
#include "shell/StatusClock.h"
#include "shell/ui/ProgramProperties.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

namespace
{
// Runs the main window: it turns the layout tables into menus, tools and shortcuts, and sends what
// they trigger through one table of commands to the methods that open the dialogs. Menu, toolbar
// and keyboard events meet in OnCommand, which looks the id up in Commands(); the same table
// decides which items are enabled. Texts are translated when the items are made, so a new language
// means building them again. A timer keeps the status-bar clock running, and the client area is
// painted here with the logo in its middle. This pointer gives the rest of the program access to
// the window while it exists.
TesselFrame* g_mainFrame = nullptr;

const int ToolSize = 32;
const long ToolTipDelayMs = 2000;

// Asks the art providers, so the program's own provider has to be pushed before the frame is
// constructed. An unknown id gives an invalid bitmap, which callers test with IsOk.
wxBitmap Picture(const char* artId)
{
    return wxArtProvider::GetBitmap(artId, wxART_OTHER);
}

// Read from the settings at each call, so a changed setting shows at the next UpdateTexts.
bool ToolTipsOn()
{
    return VConfig::Get().Read(cfg::UseTooltips);
}
}  // namespace

// Null before the frame is constructed and after it is destroyed, so callers have to check the
// result.
TesselFrame* GetMainFrame()
{
    return g_mainFrame;
}

TesselFrame::TesselFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame"), m_timer(this, ID_CLOCK_TIMER)
{
    g_mainFrame = this;
    SetFrameServices(this);
    // The system no longer erases the background, so OnPaint has to cover the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    m_logo = Picture(TESSEL_ART_LOGO);
    const wxBitmap iconPicture = Picture(TESSEL_ART_APP_ICON);
    if (iconPicture.IsOk())
    {
        wxIcon icon;
        icon.CopyFromBitmap(iconPicture);
        SetIcon(icon);
    }

    RebuildMenus();
    CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT, wxID_ANY, "toolbar");
    // Set before UpdateTexts adds the tools and realizes the bar, which is laid out with this
    // size.
    GetToolBar()->SetToolBitmapSize(wxSize(ToolSize, ToolSize));
    // Not wxSTB_SHOW_TIPS: the bar carries a tooltip of its own.
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE & ~wxSTB_SHOW_TIPS, wxID_ANY, "status_line");
    // Both bars must exist by now, as this fills the toolbar and sets the status bar's tooltip.
    UpdateTexts();  // adds the tools
    // Shows the time at once; the first tick of the timer comes only a second later.
    RefreshClock();
    m_timer.Start(1000);

    InstallAccelerators();
    wxToolTip::SetDelay(ToolTipDelayMs);

    // Menus, tools and accelerators all send wxEVT_MENU.
    Bind(wxEVT_MENU, &TesselFrame::OnCommand, this, ID_OBSERVERS, ID_NIGHT_MODE);
    Bind(wxEVT_TIMER, &TesselFrame::OnTimer, this, ID_CLOCK_TIMER);
    Bind(wxEVT_PAINT, &TesselFrame::OnPaint, this);
    Bind(wxEVT_SIZE, &TesselFrame::OnSize, this);
}

// Each registration is withdrawn only if it still points to this frame, so that one made by
// another object in the meantime is left alone.
TesselFrame::~TesselFrame()
{
    m_timer.Stop();
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
    if (GetFrameServices() == this)
        SetFrameServices(nullptr);
}

// Ties command ids to methods for both dispatch and enabling. A new command needs an entry here
// and an id from ID_OBSERVERS to ID_NIGHT_MODE, the range bound in the constructor; the clock
// timer's id, 101, lies outside it.
const std::map<int, TesselFrame::Command>& TesselFrame::Commands()
{
    static const std::map<int, Command> commands{
        {ID_OBSERVERS, &TesselFrame::ShowObservers},
        {ID_OBSERVER_PROPERTIES, &TesselFrame::ShowObserverPropertiesNotebook},
        {ID_EXIT, &TesselFrame::Exit},
        {ID_OPTIONS, &TesselFrame::ShowProgramPropertiesNotebook},
        {ID_HELP_CONTENTS, &TesselFrame::ShowHelpContents},
        {ID_STAR_LIST, &TesselFrame::ShowStarList},
        {ID_NEW_OBSERVATION, &TesselFrame::ShowNewObservations},
        {ID_CHART_LIST, &TesselFrame::ShowChartList},
        {ID_ABOUT, &TesselFrame::ShowAbout},
        {ID_LANGUAGE, &TesselFrame::ShowLanguage},
        {ID_FIND_UPDATES, &TesselFrame::FindUpdates},
        {ID_BROWSE, &TesselFrame::ShowBrowser},
        {ID_REPORT, &TesselFrame::ShowReport},
        {ID_IMPORT, &TesselFrame::ShowImport},
        {ID_RESTORE, &TesselFrame::ShowRestore},
        {ID_TONIGHT, &TesselFrame::ShowTonight},
        {ID_NIGHT_MODE, &TesselFrame::ToggleNightMode},
    };
    return commands;
}

bool TesselFrame::IsConnected(int id)
{
    return Commands().count(id) > 0;
}

// Makes a complete new bar instead of changing the old one, so it serves both the first build and
// a change of language. The number of catalogues decides whether Language is offered.
void TesselFrame::RebuildMenus()
{
    wxArrayString catalogues;
    auto* bar = new wxMenuBar;
    for (const MenuLayout& layout : MainMenuLayout(VConfig::Get().ListCatalogues(catalogues)))
    {
        auto* menu = new wxMenu;
        for (const MenuItemLayout& item : layout.items)
        {
            if (item.id == 0)
                menu->AppendSeparator();
            else
                menu->Append(item.id, wxGetTranslation(item.label))->Enable(IsConnected(item.id));
        }
        bar->Append(menu, wxGetTranslation(layout.title));
    }
    // SetMenuBar does not delete the bar it replaces, so the old one is fetched first and deleted
    // once it is detached. At the first call it is null, and the delete does nothing.
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(bar);
    delete old;
}

void TesselFrame::CreateTools()
{
    wxToolBar* tools = GetToolBar();
    // Lets the method run again after a change of language or tooltip setting without doubling the
    // tools.
    tools->ClearTools();
    const bool withHelp = ToolTipsOn();
    for (const ToolLayout& tool : MainToolbarLayout())
    {
        tools->AddTool(tool.id, wxGetTranslation(tool.label), Picture(tool.artId), wxNullBitmap, wxITEM_NORMAL,
                       withHelp ? wxGetTranslation(tool.shortHelp) : wxString());
        tools->EnableTool(tool.id, IsConnected(tool.id));
    }
    // Tools added to a toolbar take effect only after Realize.
    tools->Realize();
}

void TesselFrame::UpdateTexts()
{
    CreateTools();
    if (ToolTipsOn())
        GetStatusBar()->SetToolTip(_("The statusbar shows the current date and time, the Julian Date, the Local "
                                     "Sidereal Time and the Moonphase (W - waxing, D - waning)"));
    else
        GetStatusBar()->UnsetToolTip();
}

// Menus, tools, tooltip, clock captions and title hold text translated earlier, so all are made
// again. The accelerators carry no text and stay.
void TesselFrame::ApplyLanguage()
{
    RebuildMenus();
    UpdateTexts();
    RefreshClock();
    UpdateTitle();
}

void TesselFrame::UpdateTitle()
{
    SetTitle(MainTitle(GetCurrentObserver()));
}

// The title and the warning follow only a real change; a refused or needless one returns false and
// leaves the window as it was.
bool TesselFrame::SetObserver(const wxString& code, bool force)
{
    const ObserverChange change = ChangeObserver(code, force);
    if (!change.changed)
        return false;
    ShowReachWarning(this, change.warning);
    UpdateTitle();
    return true;
}

void TesselFrame::RefreshClock()
{
    SetStatusText(StatusClockText());
}

void TesselFrame::InstallAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorLayout& key : MainAccelerators())
        entries.emplace_back(key.ctrl ? wxACCEL_CTRL : wxACCEL_NORMAL, key.keyCode, key.id);
    // The table copies the entries, so the local vector may go out of scope.
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// Calls the method through its member pointer; an id in the bound range without an entry has no
// effect.
void TesselFrame::OnCommand(wxCommandEvent& event)
{
    const auto found = Commands().find(event.GetId());
    if (found != Commands().end())
        (this->*(found->second))();
}

void TesselFrame::Exit()
{
    m_timer.Stop();
    Close();
}

void TesselFrame::ShowObservers()
{
    // A false result means that the program cannot go on with an observer, so the window closes.
    if (!ManageObservers(this))
        Close();
}

void TesselFrame::ShowObserverPropertiesNotebook()
{
    ShowObserverProperties(this, false);
}

void TesselFrame::ShowProgramPropertiesNotebook()
{
    ShowProgramProperties(this);
}

void TesselFrame::ShowHelpContents()
{
    ShowHelp(wxEmptyString);
}

void TesselFrame::ShowStarList()
{
    OpenStarList(this);
}

// Takes the parent as an argument so that the list can be modal to a window other than the frame.
void TesselFrame::OpenStarList(wxWindow* parent)
{
    VStarListDlg list(parent);
    list.ShowModal();
}

void TesselFrame::ShowNewObservations()
{
    ObservationDlg dialog(this);
    dialog.ShowModal();
}

void TesselFrame::ShowTonight()
{
    TonightDlg tonight(this);
    tonight.ShowModal();
}

void TesselFrame::ToggleNightMode()
{
    SetNightMode(!IsNightMode());
}

void TesselFrame::ShowBrowser()
{
    VBrowserDlg browser(this);
    browser.ShowModal();
}

void TesselFrame::ShowChartList()
{
    VChartListDlg list(this);
    list.ShowModal();
}

void TesselFrame::ShowAbout()
{
    wxAbout about(this);
    about.ShowModal();
}

void TesselFrame::ShowLanguage()
{
    VLanguageDlg language(this);
    language.ShowModal();
}

void TesselFrame::FindUpdates()
{
    CheckNewVersion(false);
}

// Start-up passes true, the menu command false.
void TesselFrame::CheckNewVersion(bool automatic)
{
    StartVersionCheck(automatic, this);
}

void TesselFrame::ShowReport()
{
    ShowReportDialog(this);
}

void TesselFrame::OpenReport(wxWindow* parent, const ReportOpening* opening)
{
    ShowReportDialog(parent, opening);
}

void TesselFrame::ShowImport()
{
    Import dialog(this);
    dialog.ShowModal();
}

// Opens one Import dialog after another, each modal, with format and path already filled in. Files
// that lead to the same path share one dialog: two files of a folder format in /data both give
// "/data", so the second is skipped.
void TesselFrame::ImportFiles(const wxArrayString& files)
{
    wxArrayString chosen;
    for (const wxString& file : files)
    {
        const int format = ImportFormatForFile(file);
        // The files of a folder format are found in their folder: it is chosen once.
        const wxString path = format == IMPORT_FILE ? file : wxPathOnly(wxFileName(file).GetAbsolutePath());
        if (chosen.Index(path) != wxNOT_FOUND)
            continue;
        chosen.Add(path);
        Import dialog(this);
        if (auto* formats = dynamic_cast<wxListBox*>(dialog.FindWindow(Import::ID_FORMAT)))
        {
            // The format number serves as the row, so the list's order has to match the import
            // format constants.
            formats->SetSelection(format);
            // SetSelection sends no event, so one is made by hand for the dialog to react as it
            // does to a click.
            wxCommandEvent event(wxEVT_LISTBOX, Import::ID_FORMAT);
            event.SetEventObject(formats);
            event.SetInt(format);
            formats->ProcessWindowEvent(event);
        }
        dialog.ChoosePath(path);
        dialog.ShowModal();
    }
}

void TesselFrame::ShowRestore()
{
    RestoreDatabaseFromBackup(this);
}

void TesselFrame::OnTimer(wxTimerEvent&)
{
    // The timer keeps ticking while live update is off; only the text stands still.
    if (m_liveUpdate)
        RefreshClock();
}

void TesselFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize area = GetClientSize();
    // Looked up at every paint, so the ground follows night mode at the next repaint.
    const wxColour ground = ForNightMode(*wxLIGHT_GREY);
    dc.SetBrush(wxBrush(ground));
    // The pen draws the rectangle's outline, so it takes the same colour to leave no border.
    dc.SetPen(wxPen(ground));
    dc.DrawRectangle(wxPoint(0, 0), area);
    // In an area 500 wide a logo 300 wide starts at x = 100. A logo larger than the area gets a
    // negative start and is cut on both sides.
    if (m_logo.IsOk())
        dc.DrawBitmap(m_logo, (area.x - m_logo.GetWidth()) / 2, (area.y - m_logo.GetHeight()) / 2, true);
}

void TesselFrame::OnSize(wxSizeEvent& event)
{
    // The centred logo moves with the size, so the whole area is repainted, not just the newly
    // exposed part.
    Refresh();
    // Lets the frame's own size handling run as well, which lays out its contents.
    event.Skip();
}
