// The event in which the star-name field tells its parent which star was typed.
#pragma once

#include <wx/event.h>

// Sent with the id of the star-name field when it is left with a name in it.
class VStarEvent : public wxCommandEvent
{
public:
    VStarEvent(wxEventType type = wxEVT_NULL, int id = 0, const wxString& name = wxEmptyString,
               const wxString& harvard = wxEmptyString, const wxString& auid = wxEmptyString, bool found = false);

    wxEvent* Clone() const override { return new VStarEvent(*this); }

    // The catalogue's name when found, else the normalised text.
    const wxString& GetName() const { return m_name; }
    const wxString& GetHarvard() const { return m_harvard; }
    const wxString& GetAuid() const { return m_auid; }
    bool IsFound() const { return m_found; }

private:
    wxString m_name;
    wxString m_harvard;
    wxString m_auid;
    bool m_found;
};

// Name and found only (the designations are empty); sent second.
extern const wxEventTypeTag<VStarEvent> wxEVT_VSTAR_NAME;
// Name, Harvard designation, AUID and found; sent first.
extern const wxEventTypeTag<VStarEvent> wxEVT_VSTAR_DATA;
