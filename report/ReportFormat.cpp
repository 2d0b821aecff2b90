// The report formats, their files and the program text their headers carry.
#include "report/ReportFormat.h"

#include <wx/intl.h>

wxString ReportExtension(int format)
{
    switch (format)
    {
    case REPORT_AAVSO:
        return ".visual.aavso";
    case REPORT_VSNET:
        return ".vsn";
    case REPORT_ECLIPSING:
        return ".fed";
    default:
        return wxEmptyString;
    }
}

wxString ReportSecondExtension(int format)
{
    return format == REPORT_AAVSO ? ".extended.aavso" : "";
}

wxString ReportFormatName(int format)
{
    switch (format)
    {
    case REPORT_AAVSO:
        return _("AAVSO");
    case REPORT_VSNET:
        return _("VSNET");
    case REPORT_ECLIPSING:
        return _("DUREN eclipsing");
    default:
        return wxEmptyString;
    }
}

wxString ReportVersionText()
{
    return wxString(TESSEL_VERSION) + " beta [Linux]";
}
