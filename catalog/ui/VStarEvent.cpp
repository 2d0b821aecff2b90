// The event of the star-name field.
#include "catalog/ui/VStarEvent.h"

// Fixed numbers in the user range, so that they never move between builds.
const wxEventTypeTag<VStarEvent> wxEVT_VSTAR_NAME(wxEVT_USER_FIRST + 6601);
const wxEventTypeTag<VStarEvent> wxEVT_VSTAR_DATA(wxEVT_USER_FIRST + 6602);

VStarEvent::VStarEvent(wxEventType type, int id, const wxString& name, const wxString& harvard,
                       const wxString& auid, bool found)
    : wxCommandEvent(type, id), m_name(name), m_harvard(harvard), m_auid(auid), m_found(found)
{
}
