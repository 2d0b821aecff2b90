// The header texts of reports and mails.
#include "report/ReportHeader.h"

#include "browse/ObservationStatistics.h"
#include "report/ReportFormat.h"

#include <wx/intl.h>

// Turns a destination and a form into the opening text of a report file or mail. HeaderTemplate
// picks the fixed text: -1 gets a minimal one, 0 a Hungarian mail form, and every other value
// shares the last pair. BuildReportHeader then fills in the observer's data and the statistics it
// is handed, and reads no settings itself. The first line of a mail form matters beyond the
// header, because MailSubject later takes it as the subject.
wxString HeaderTemplate(int destination, bool mailForm)
{
    if (destination == -1)
        return mailForm ? "%OBSERVER% observations - %DATE%\n\nCreated: %VERSION%" : "#OBSDATE=%DATE%";
    if (destination == 0)
    {
        // The literal holds accented letters as UTF-8 bytes, so it is converted explicitly instead
        // of through the current locale.
        if (mailForm)
            return wxString::FromUTF8("%OBSERVER% észlelések - %DATE%\n\n%NAME%\nCím: %ADDRESS%, %CITY%, %COUNTRY% "
                                      "%ZIP%\nÉszlelések száma: %NUMOBS%\nTávcsövek: %INSTRUMENTS%\n\nKészült: "
                                      "%VERSION%");
        return "#OBSDATE=%DATE%\n#NAME=%NAME%\n#ADDRESS=%ADDRESS%, %CITY%, %COUNTRY% %ZIP%\n#NUMOBS=%NUMOBS%\n"
               "#INSTRUMENTS=%INSTRUMENTS%";
    }
    if (mailForm)
        return "%OBSERVER% observations - %DATE%\n\n%NAME%\nAddress: %ADDRESS%, %CITY%, %COUNTRY% %ZIP%\n"
               "Instruments: %INSTRUMENTS%\n\nCreated: %VERSION%";
    return "#OBSDATE=%DATE%\n#NAME=%NAME%\n#ADDRESS=%ADDRESS%, %CITY%, %COUNTRY% %ZIP%\n#INSTRUMENTS=%INSTRUMENTS%";
}

wxString BuildReportHeader(int destination, bool mailForm, const HeaderValues& values,
                           const ObservationStatistics& statistics)
{
    wxString text = HeaderTemplate(destination, mailForm);
    const std::pair<const char*, wxString> placeholders[] = {
        {"%OBSERVER%", values.observer},
        {"%DATE%", values.period},
        {"%NIGHT%", values.period},
        {"%VERSION%", _("Tessel - Variable Star Observations, version ") + ReportVersionText()},
        {"%NAME%", values.info.name},
        {"%ADDRESS%", values.info.address},
        {"%CITY%", values.info.city},
        {"%ZIP%", values.info.zip},
        {"%COUNTRY%", values.info.country},
        {"%INSTRUMENTS%", statistics.instruments},
        {"%NUMOBS%", wxString::Format("%d", statistics.total)},
        {"%NUMSTARS%", wxString::Format("%d", statistics.stars)},
        {"%NUMINNER%", wxString::Format("%d", statistics.innerSanctums)},
    };
    // Replace changes every occurrence, and a placeholder that the template lacks is simply passed
    // over, so one table serves all templates.
    for (const auto& [placeholder, value] : placeholders)
        text.Replace(placeholder, value);
    return text;
}
