// The event in which the time field tells its parent that the time changed.
#pragma once

#include <wx/event.h>

// Sent with the id of the time field.
class myTimeEvent : public wxCommandEvent
{
public:
    explicit myTimeEvent(wxEventType type = wxEVT_NULL, int id = 0, bool final = false);

    wxEvent* Clone() const override { return new myTimeEvent(*this); }

    // False while the user types, true when the field is left.
    bool IsFinal() const { return m_final; }

private:
    bool m_final;
};

extern const wxEventTypeTag<myTimeEvent> wxEVT_MYTIME_CHANGED;
