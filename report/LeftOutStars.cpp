// The observations a report leaves out because their stars are not in the catalogue yet.
#include "report/LeftOutStars.h"

#include "app/CurrentObserver.h"
#include "db/ObservationDb.h"
#include "db/VStar.h"

#include <wx/intl.h>

// Counts the observations that a report must leave out because an import created their stars, and
// words the message about them. The count uses the report's own interval and observer, so it
// covers the same period as the report.
long ObservationsOfImportedStars(const ReportRequest& request)
{
    double from = 0;
    double to = 0;
    ReportInterval(request, from, to);
    // The same "%" and source letters form as a format's star condition.
    const wxString imported = wxString("%") + starsource::Imported;
    return static_cast<long>(
        ObservationDb::Get().Query(from, to, imported, SORT_BY_ID, ObserverOrCurrent(request.observer)).size());
}

wxString LeftOutMessage(long count)
{
    // An empty text tells the caller there is nothing to ask.
    if (count <= 0)
        return wxEmptyString;
    return wxString::Format(_("Observations of this period left out of the report: %ld.\n\nTheir stars were created "
                              "by an import and are not in the catalogue yet. Give them their Harvard designation "
                              "and type in the Star List, then make the report again.\n\nOpen the star list now?"),
                            count);
}
