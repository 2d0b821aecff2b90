// The table of report formats.
#include "report/ReportFormat.h"

#include <wx/intl.h>

// The rows, each in its format's file (report/formats/).
extern const ReportFormatSpec AavsoFormat;
// These rows are defined in other source files. A const object at namespace scope has internal
// linkage by default, so each defining file needs an extern declaration of its row too.
extern const ReportFormatSpec VsnetFormat;
extern const ReportFormatSpec EclipsingFormat;

namespace
{
// In the order of ReportFormat.
const ReportFormatSpec* const Formats[] = {&AavsoFormat, &VsnetFormat, &EclipsingFormat};
// Checks only the number of rows. Their order must match ReportFormat by hand, because FormatSpec
// indexes the table with the enum value.
static_assert(std::size(Formats) == REPORT_FORMAT_COUNT, "one row per report format");
}  // namespace

const ReportFormatSpec& FormatSpec(int format)
{
    // A code such as -1 or 3 yields the AAVSO row, so the reference is valid for any int.
    return *Formats[format >= 0 && format < REPORT_FORMAT_COUNT ? format : REPORT_AAVSO];
}

const ReportFormatSpec* FormatOfKind(ReportFileKind kind)
{
    for (const ReportFormatSpec* spec : Formats)
    {
        for (const ReportFileSpec& file : spec->files)
        {
            // An entry left out of a row's initializer has kind 0, which equals AavsoVisual, so
            // the extension has to be tested before the kind is believed.
            if (file.extension && file.kind == kind)
                return spec;
        }
    }
    return nullptr;
}

wxString ReportExtension(int format)
{
    return format >= 0 && format < REPORT_FORMAT_COUNT ? FormatSpec(format).files[0].extension : "";
}

wxString ReportFormatName(int format)
{
    return format >= 0 && format < REPORT_FORMAT_COUNT ? wxGetTranslation(FormatSpec(format).name) : wxString();
}

wxString ReportVersionText()
{
    return wxString(TESSEL_VERSION) + " beta [Linux]";
}
