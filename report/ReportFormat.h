// The report formats, their files and the program text their headers carry.
#pragma once

#include <wx/string.h>

// Report format codes; also the index of the dialog's report type choice.
enum ReportFormat
{
    REPORT_AAVSO = 0,      // AAVSO visual and extended, two files
    REPORT_VSNET = 1,
    REPORT_ECLIPSING = 2   // the eclipsing-variable format of KAPA/DUREN
};

// The extension of the format's main file (".visual.aavso", ".vsn", ".fed").
wxString ReportExtension(int format);
// The extension of the second file: ".extended.aavso" for AAVSO, else empty.
wxString ReportSecondExtension(int format);
// "AAVSO", "VSNET" or "DUREN eclipsing", translated.
wxString ReportFormatName(int format);

// The program's version as reports name it: "3.0.0 beta [Linux]".
wxString ReportVersionText();
