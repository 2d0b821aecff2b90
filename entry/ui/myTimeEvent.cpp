// The event of the time field.
#include "entry/ui/myTimeEvent.h"

// A fixed number in the user range, beside those of the star-name field.
const wxEventTypeTag<myTimeEvent> wxEVT_MYTIME_CHANGED(wxEVT_USER_FIRST + 6611);

myTimeEvent::myTimeEvent(wxEventType type, int id, bool final) : wxCommandEvent(type, id), m_final(final)
{
}
