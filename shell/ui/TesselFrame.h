// The main window: logo, menus, toolbar and the status-bar clock.
#pragma once

#include "app/FrameServices.h"

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <map>

// Routes every command to the dialog that does the work; it decides nothing
// itself. A command whose dialog is not part of the program yet is shown
// disabled.
class TesselFrame : public wxFrame, public FrameServices
{
public:
    TesselFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~TesselFrame() override;

    // Builds the menu bar anew in the current language.
    void RebuildMenus();
    // Re-applies the toolbar's labels, and its short help and the status
    // bar's tooltip when tooltips are on.
    void UpdateTexts() override;
    // Menus, toolbar, status bar and title in the current language.
    void ApplyLanguage() override;
    // The program title, with the current observer in parentheses.
    void UpdateTitle();
    // Makes `code` the current observer unless it is current already and
    // `force` is false; true when it changed.
    bool SetObserver(const wxString& code, bool force = false) override;
    void OpenReport(wxWindow* parent, const ReportOpening* opening) override;
    void OpenStarList(wxWindow* parent) override;

    // Looks for a newer release without waiting for the server; the
    // automatic check of start-up is quiet unless it finds one.
    void CheckNewVersion(bool automatic);

    // The clock stands still while this is off (during long updates).
    void SetLiveUpdate(bool on) override { m_liveUpdate = on; }
    bool IsLiveUpdate() const { return m_liveUpdate; }
    // Writes the clock into the status bar, as the timer does every second.
    void RefreshClock();
    // The Import dialog with each file (or the folder of a Ferox or RIBAL
    // file) chosen, in turn.
    void ImportFiles(const wxArrayString& files);

private:
    using Command = void (TesselFrame::*)();
    // The commands connected to their work.
    static const std::map<int, Command>& Commands();
    static bool IsConnected(int id);

    void CreateTools();
    void InstallAccelerators();

    void ShowObservers();
    void ShowObserverPropertiesNotebook();
    void Exit();
    void ShowProgramPropertiesNotebook();
    void ShowHelpContents();
    void ShowStarList();
    void ShowNewObservations();
    void ShowChartList();
    void ShowBrowser();
    void ShowTonight();
    void ToggleNightMode();
    void ShowImport();
    void ShowAbout();
    void ShowLanguage();
    void FindUpdates();
    void ShowReport();
    void ShowRestore();

    void OnCommand(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxTimer m_timer;
    bool m_liveUpdate = true;
    wxBitmap m_logo;
};

// The one main window, or null before it is made and after it is gone.
TesselFrame* GetMainFrame();
