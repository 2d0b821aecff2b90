// The date, time and Julian Date of the observation in the entry dialog: one
// control, its fields kept in step with each other.
#pragma once

#include "astro/wxAstroTime.h"
#include "entry/EntryTime.h"

#include <wx/event.h>

#include <functional>

class myJdEditCtrl;
class myTimeEvent;
class wxDateEvent;
class wxDatePickerCtrl;
class wxFlexGridSizer;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;
class wxTimeCtrl;
class wxWindow;

// The observer types the time in the mode of the settings (the local clock,
// UT or a JD); the other forms follow, and the line below the fields shows
// the moment in the form not typed. The windows are made on the dialog
// itself, as two rows of its grid, so that they line up with the other rows
// and the ids, Tab order and Alt keys stay those of the dialog's fields.
// The fields' events reach it through the dialog; being an event handler, it
// is unbound by itself when it goes, before the windows do.
class TimeFields : public wxEvtHandler
{
public:
    enum
    {
        ID_TIME = 108,
        ID_DATE = 109,
        ID_SPIN = 110,
        ID_JD = 112,
        ID_ZONE = 117,
        ID_TIME_LABEL = 120,
        ID_JD_LABEL = 121
    };

    // Makes the fields beside `label` (ID_TIME_LABEL, just added to `grid`
    // by the dialog, which names the mode) and the line below them, as two
    // rows of `grid` on the label's parent. `relayout` lays the parent out
    // again when the fields shown change.
    void AddRows(wxFlexGridSizer* grid, wxStaticText* label, std::function<void()> relayout);

    // The mode of the settings and the present minute; a whole JD typed
    // later is the start of today's local night.
    void Start();
    // The mode of the settings again, the moment kept.
    void ApplyMode();
    // A time of day typed after midnight moves the date on (DateAdvance).
    void SetAutoDateAdvance(bool advance) { m_autoDateAdvance = advance; }
    void SetJD(double jd);
    // What is still being typed counts as typed.
    void Commit();

    const wxAstroTime& GetTime() const { return m_time; }
    // TimeMode; -1 before Start.
    int GetMode() const { return m_mode; }

    // The focus to the JD field in JD mode, else to the date or the time of day.
    void FocusDate();
    void FocusTime();
    // Tab pressed in `focus`: true when the key was used up. The time of
    // day keeps Tab for itself, and both it and the JD leave forward to
    // `next`, past the JD and its spin button.
    bool HandleTab(wxWindow* focus, bool backward, wxWindow* next);
    // The JD field takes its own Enter as its value.
    bool KeepsEnter(wxWindow* focus) const;

private:
    enum class Source
    {
        Observation,  // the observation time shows in the controls
        Controls,     // the date and time controls set it
        Jd            // the JD member sets it
    };

    void ShowMode();
    void Sync(Source source);
    void ReadObservationClock(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    void CommitJd();
    void OnDateChanged(wxDateEvent& event);
    void OnTimeChanged(myTimeEvent& event);
    void OnJdEnter(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);

    std::function<void()> m_relayout;
    int m_mode = -1;
    wxAstroTime m_time;
    double m_jd = 0;
    double m_midnightOffset = 0;
    bool m_syncing = false;
    bool m_autoDateAdvance = false;
    DateAdvance m_dateAdvance;

    wxStaticText* m_timeLabel = nullptr;
    wxDatePickerCtrl* m_date = nullptr;
    wxTimeCtrl* m_timeCtrl = nullptr;
    myJdEditCtrl* m_jdCtrl = nullptr;
    wxSpinButton* m_spin = nullptr;
    wxStaticText* m_zone = nullptr;
    wxStaticText* m_jdLabel = nullptr;
    wxStaticText* m_jdCaption = nullptr;
};
