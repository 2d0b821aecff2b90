// The header texts of reports and mails, built from templates with placeholders.
#pragma once

#include "report/ReportSettings.h"

#include <wx/string.h>

struct ObservationStatistics;

// What fills the placeholders of a header template.
struct HeaderValues
{
    wxString observer;  // %OBSERVER%: the report's observer code
    wxString period;    // %DATE% and %NIGHT%
    ObserverInfo info;  // %NAME%, %ADDRESS%, %CITY%, %ZIP%, %COUNTRY%
};

// The template of a destination (global index: -1 none, 0 KAPA/DUREN, 1 AAVSO,
// 2 VSNET-OBS, 3 VSNET-ADM): the mail form (the top of VSNET and eclipsing
// files and every mail body) or the file form (the header lines of AAVSO files).
wxString HeaderTemplate(int destination, bool mailForm);

// The template with every placeholder replaced.
wxString BuildReportHeader(int destination, bool mailForm, const HeaderValues& values,
                           const ObservationStatistics& statistics);
