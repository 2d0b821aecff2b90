// Making a report from the dialog's choices.
#include "report/ReportMaker.h"

#include "app/Catalogues.h"
#include "app/CurrentObserver.h"
#include "astro/wxAstroTime.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "db/StarCondition.h"
#include "report/ReportFormat.h"
#include "report/ReportHeader.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{
// Local noon and a second of a date: the start of the night that begins then.
double LocalNoon(int year, int month, int day)
{
    return CalendarToJD(year, month, day, 12, 0, 1, true);
}

// Copies the matching observations in their existing order. HeaderTexts uses it so that the header
// of each AAVSO file counts only the observations of that file's type.
ObservationList OfType(const ObservationList& list, int type)
{
    ObservationList part;
    for (const Observation& o : list)
    {
        if (o.type == type)
            part.push_back(o);
    }
    return part;
}

// The period and name of the report, and the base name of its files.
wxString NameReport(const ReportRequest& request, const wxString& folder, ReportOutcome& outcome)
{
    outcome.name = ReportName(request.type, request.duration);
    switch (request.duration)
    {
    case DURATION_MONTH:
        outcome.period = MonthPeriod(request.month.year, request.month.month);
        return MonthlyBaseName(folder, outcome.code, request.month.year, request.month.month);
    case DURATION_NIGHT:
        outcome.period = NightPeriod(request.nightYear, request.nightMonth, request.nightDay);
        return NightlyBaseName(folder, outcome.code, request.nightYear, request.nightMonth, request.nightDay);
    default:
        outcome.period = SpecialPeriod(request.special.from, request.special.to);
        // Taking the number also advances the stored counter, so this function must run just once
        // for each report.
        return SpecialBaseName(folder, outcome.code, TakeSpecialReportNumber());
    }
}

// The header text of each file: AAVSO files the file form with the
// statistics of their observations, the others the mail form.
ReportRequestText HeaderTexts(const ReportFormatSpec& format, ReportDestination destination,
                              const HeaderValues& values, const ObservationList& list, bool hungarian)
{
    ReportRequestText text;
    if (format.headerStyle == HeaderStyle::MailText)
    {
        // Only the first header is filled here. MakeReport reuses this same text as the mail body.
        text.headers[0] = BuildReportHeader(destination, true, values, ComputeStatistics(list, hungarian));
        return text;
    }
    for (int i = 0; i < MaxReportFiles; ++i)
    {
        const int type = format.files[i].observationType;
        // An unused slot has no extension and keeps an empty header. For a used one, both the
        // filtered list and the type go into the statistics.
        if (format.files[i].extension)
            text.headers[i] =
                BuildReportHeader(destination, false, values, ComputeStatistics(OfType(list, type), hungarian, type));
    }
    return text;
}

// The folder of the reports, made when it is not there yet (a fresh installation).
void MakeFolder(const wxString& folder)
{
    if (!folder.empty() && !wxDirExists(folder))
    {
        wxLogNull quiet;  // a folder that cannot be made gives the writer's message
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
}
}  // namespace

wxString ReportCode(const wxString& observer, ReportDestination destination, const ReportSettings& settings)
{
    // Without a destination there are no initials to look up, so the observer's own code stands
    // even when the setting is on.
    if (settings.initialsByMail && destination != DESTINATION_NONE)
        return ReadReportInitials(observer, destination);
    return observer;
}

void ReportInterval(const ReportRequest& request, double& from, double& to)
{
    switch (request.duration)
    {
    case DURATION_MONTH:
        // Noon on the first of the month only serves as a moment inside the wanted month. The
        // database works out the two ends from it.
        ObservationDb::Get().GetDateInterval(DATE_MONTH_OF_JD, LocalNoon(request.month.year, request.month.month, 1),
                                             from, to, request.observer);
        break;
    case DURATION_NIGHT:
        from = LocalNoon(request.nightYear, request.nightMonth, request.nightDay);
        // The night runs 24 hours from local noon, so it is not split at midnight: an estimate
        // made at 02:00 on 6 January belongs to the night of 5 January.
        to = from + 1;
        break;
    default:
        from = request.special.from;
        to = request.special.to;
        break;
    }
}

// Works in a fixed order: code and names, interval, query, header texts, folder, files, and the
// mail body last. Each early return leaves the outcome filled as far as the work got, so a caller
// has to look at the status and count before using the files or the body.
ReportOutcome MakeReport(const ReportRequest& request, const ReportSettings& settings, const wxString& folder,
                         const ApproveProblems& approve)
{
    const wxString observer = ObserverOrCurrent(request.observer);
    ReportOutcome outcome;
    // Two identities are in play from here on. The outcome's code appears in the file names,
    // header and records, while `observer` selects the observations and the personal data. With
    // initials stored per destination the two can differ.
    outcome.code = ReportCode(observer, request.destination, settings);
    const wxString base = NameReport(request, folder, outcome);

    double from = 0;
    double to = 0;
    ReportInterval(request, from, to);
    wxString condition =
        request.duration == DURATION_SPECIAL ? request.special.starCondition : ReportStarCondition(request.type);
    // A special report whose filter names no stars falls back to the catalogue stars, as does a
    // report type without a condition of its own.
    if (condition.empty())
        condition = CatalogueStars;
    const ObservationList list =
        ObservationDb::Get().Query(from, to, condition, ReportSortKey(request.type, request.duration), observer);
    // These observations are only counted for OtherProgrammeNote and never enter the report, so
    // their order does not matter. A special report skips the count because its stars come from
    // the filter.
    const char* other = FormatSpec(request.type).otherProgramme;
    if (other && request.duration != DURATION_SPECIAL)
        outcome.otherProgramme =
            static_cast<int>(ObservationDb::Get().Query(from, to, other, SORT_AS_QUERIED, observer).size());
    // Nothing has been written yet and no folder made. The name, period and other programme's
    // count are already set, so the caller can still explain why the report is empty.
    if (list.empty())
        return outcome;

    // Mail to a Hungarian address, or a file of a Hungarian user, speaks Hungarian.
    const bool hungarianInterface = IsHungarianInterface();
    // For a mail the recipient's address decides, whatever the interface language: an address
    // ending in ".hu" gets Hungarian statistics.
    const bool hungarian = request.device == DEVICE_MAIL
                               ? DestinationAddress(request.destination).EndsWith(".hu")
                               : hungarianInterface;
    HeaderValues values;
    values.observer = outcome.code;
    values.period = outcome.period;
    values.info = ReadObserverInfo(observer);

    const ReportFormatSpec& format = FormatSpec(request.type);
    ReportRequestText text = HeaderTexts(format, request.destination, values, list, hungarian);
    text.code = outcome.code;
    text.withHeader = settings.reportHeader;

    MakeFolder(folder);
    const ReportFiles files = ReportFilesFor(request.type, base);
    // The renderer remembers star designations and imager types, and it lives for this one report,
    // so changes to the instruments are seen by the next one.
    ReportRecordRenderer renderer(JdDecimalRule{settings.autoJd, settings.jdDecimals});
    // The writer returns an outcome of its own. Only its status, problem and count are copied
    // over, since assigning it whole would lose the code, name and period set above.
    const ReportOutcome written = WriteReport(list, files, request.type, text, renderer, approve);
    outcome.status = written.status;
    outcome.problem = written.problem;
    if (written.status != ReportOutcome::Made)
        return outcome;
    outcome.count = written.count;
    // A format may leave a path empty, and a path alone does not prove that a file was written, so
    // only existing files are listed for the mail.
    for (const wxString& path : files.paths)
    {
        if (!path.empty() && wxFileExists(path))
            outcome.files.push_back(path);
    }
    // Computed anew over the whole list and in the interface language, because the header
    // statistics may cover one file only or be in the recipient's language.
    outcome.statistics = ComputeStatistics(list, hungarianInterface);
    // AAVSO headers are "#" lines meant for files, so the mail form is built separately. For the
    // other formats the file header already is the mail form.
    outcome.mailBody = format.headerStyle == HeaderStyle::AavsoLines
                           ? BuildReportHeader(request.destination, true, values, outcome.statistics)
                           : text.headers[0];
    return outcome;
}

wxString OtherProgrammeNote(const ReportOutcome& outcome)
{
    if (outcome.otherProgramme == 0)
        return wxString();
    return wxString::Format(wxPLURAL("%d observation of an eclipsing-programme star goes to the eclipsing report",
                                     "%d observations of eclipsing-programme stars go to the eclipsing report",
                                     outcome.otherProgramme),
                            outcome.otherProgramme);
}

MailMessage ComposeReportMail(const ReportOutcome& outcome, ReportDestination destination,
                              const ReportSettings& settings, bool* attachedForLength)
{
    MailMessage mail;
    mail.recipient = DestinationAddress(destination);
    mail.body = outcome.mailBody;
    // The subject is taken before any file is appended, so it comes from the header text alone.
    mail.subject = MailSubject(mail.body);
    // Cleared before the first return, so the caller's flag is defined on every path.
    if (attachedForLength)
        *attachedForLength = false;
    if (settings.attachment)
    {
        mail.attachments = outcome.files;
        return mail;
    }
    // The files are tried in a copy. PutFilesInBody may have appended some of them before it
    // fails, and `mail` must keep its short body for the attachment case.
    MailMessage inBody = mail;
    // The length can only be measured once the files are in the body, so reading comes first. A
    // mail of exactly MaxMailtoBytes still goes out this way.
    if (PutFilesInBody(inBody.body, outcome.files) && MailtoLength(inBody) <= MaxMailtoBytes)
        return inBody;
    mail.attachments = outcome.files;
    if (attachedForLength)
        *attachedForLength = true;
    return mail;
}
