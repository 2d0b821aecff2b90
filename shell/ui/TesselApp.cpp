// Start-up and shutdown of Tessel.
#include "shell/ui/TesselApp.h"

#include "app/Catalogues.h"
#include "app/VConfig.h"
#include "app/ui/KeyboardHabits.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/NightMode.h"
#include "app/ui/TesselArtProvider.h"
#include "catalog/Observers.h"
#include "catalog/ui/ObserverCommands.h"
#include "db/Database.h"
#include "db/ui/StartupStarLists.h"
#include "settings/ui/NewVersionCheck.h"
#include "settings/ui/StartupChecks.h"
#include "shell/CommandLine.h"
#include "shell/MainFrameLayout.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/TesselFrame.h"

#include <wx/config.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>

#include <dlfcn.h>

namespace
{
// Calls a function of the toolkit's libraries, which the process has loaded,
// that takes one text; looked up so that the build needs no GTK headers.
void CallToolkit(const char* function, const char* text)
{
    using Setter = void (*)(const char*);
    if (auto setter = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, function)))
        setter(text);
}
}  // namespace

bool TesselApp::Initialize(int& argc, wxChar** argv)
{
    // Tessel draws nothing with OpenGL, but GTK probes OpenGL when it opens
    // the display, to choose its visuals; with a software renderer that alone
    // takes a good part of the start. A GDK_GL setting of the user's own stays.
    setenv("GDK_GL", "disable", 0);
    // Under Wayland the program name is the window's app id, which must be
    // the desktop entry's id for the shell to show its name and icon ...
    CallToolkit("g_set_prgname", TESSEL_DESKTOP_ID);
    if (!wxApp::Initialize(argc, argv))
        return false;
    // ... and under X11 the class of WM_CLASS stays "Tessel", the entry's StartupWMClass.
    CallToolkit("gdk_set_program_class", "Tessel");
    return true;
}

bool TesselApp::OnInit()
{
    SetAppName("Tessel");
    // The command line is Tessel's own (main read it already): the toolkit's
    // parser, which wxApp::OnInit would run, knows none of its words.
    wxArrayString args;
    for (int i = 1; i < argc; ++i)
        args.Add(argv[i]);
    m_waiting = ParseCommandLine(args).files;

    // Entries of the data archive open as "tessel.data#zip:<entry>".
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxArtProvider::Push(new TesselArtProvider);
    InstallCloseKey(*this);

    m_locale = std::make_unique<wxLocale>();
    {
        // An unusual system language still leaves a working program.
        wxLogNull quiet;
        m_locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    }
    UseCatalogues(VConfig::Get().Read(cfg::LanguageFile));

    m_checker = ClaimSingleInstance(m_waiting, &m_handedOver);
    if (!m_checker)
    {
        Cleanup();
        // Files handed to the running Tessel are done: the program ends with
        // success, without a loop of its own.
        return m_handedOver;
    }
    m_forwarded = std::make_unique<FileForwardServer>([this](const wxArrayString& files) { OpenFiles(files); });

    InstallNightMode();
    auto* frame = new TesselFrame(MainTitle(wxEmptyString), wxDefaultPosition, wxWindow::FromDIP(wxSize(560, 360), nullptr));
    SetTopWindow(frame);
    frame->UpdateTitle();
    frame->Show();
    // Painted now, before the start-up operations below run (the event loop
    // starts only after them): the window is there at once, empty while
    // they work.
    frame->Update();
    Yield(true);
    // The help book is prepared when help is first asked for (ShowHelp), not
    // here: reading its contents and index would delay every start.

    if (!RunStartupOperations())
    {
        Cleanup();
        return false;
    }
    m_started = true;
    const wxArrayString files = m_waiting;
    m_waiting.clear();
    if (!files.empty())
        CallAfter([this, files] { OpenFiles(files); });
    return true;
}

void TesselApp::OpenFiles(const wxArrayString& files)
{
    if (!m_started)
    {
        WX_APPEND_ARRAY(m_waiting, files);
        return;
    }
    TesselFrame* frame = GetMainFrame();
    if (!frame)
        return;
    frame->Show();
    frame->Iconize(false);
    frame->Raise();
    if (!files.empty())
        frame->ImportFiles(files);
}

bool TesselApp::RunStartupOperations()
{
    // 1. The diagnostic report's start record.
    RecordStart();
    CheckDataArchiveAtStart(GetTopWindow());
    // 2. The check of the database and report folders.
    CheckFoldersAtStart(GetTopWindow());
    //    A database that cannot be used is reported before anything relies on it.
    CheckDatabaseAtStart(GetTopWindow());
    // 3. The upgrade of an earlier release's settings and data, and the star
    //    catalogue refreshed from the data archive. A first run fills the
    //    catalogue once, after its database folder was chosen.
    UpgradeFromRelease(GetTopWindow());
    const bool firstRun = VConfig::Get().Read(cfg::DataPath).empty() && ReadObservers().empty();
    if (!firstRun)
        RefreshStarListsAtStart(GetTopWindow());
    // 4. The automatic check for a newer release (its answer comes later,
    //    through the event loop).
    if (TesselFrame* frame = GetMainFrame())
        frame->CheckNewVersion(true);
    // 5. The choice of the current observer; the program ends when none is chosen.
    if (!ChooseObserverAtStart(GetTopWindow()))
        return false;
    if (firstRun)
        RefreshStarListsAtStart(GetTopWindow());
    return true;
}

void TesselApp::Cleanup()
{
    FinishVersionCheck();
    CloseDatabase();
    CloseHelp();
    m_forwarded.reset();
    m_checker.reset();
    m_locale.reset();
}

TesselApp::TesselApp() = default;
TesselApp::~TesselApp() = default;

int TesselApp::OnRun()
{
    return m_handedOver ? 0 : wxApp::OnRun();
}

int TesselApp::OnExit()
{
    Cleanup();
    delete wxConfigBase::Set(nullptr);
    return wxApp::OnExit();
}
