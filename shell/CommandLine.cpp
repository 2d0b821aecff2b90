// What the command line asks of Tessel.
#include "shell/CommandLine.h"

#include <wx/intl.h>

namespace
{
// A name added here also needs a case in ImportFormatOf and a place in the message of Checked and
// in UsageText.
const char* const ImportFormats[] = {"aavso", "aavso-old", "ferox", "ribal"};
// RunReportLine takes whatever is neither "aavso" nor "vsnet" as the eclipsing report, so a new
// name here needs its own branch there.
const char* const ReportFormats[] = {"aavso", "vsnet", "eclipsing"};

// N is deduced from the array passed in, so the lists can grow without a count to keep in step.
template <size_t N>
bool OneOf(const wxString& word, const char* const (&choices)[N])
{
    for (const char* choice : choices)
        if (word == choice)
            return true;
    return false;
}

// The options that take the next word as their value, and where it goes.
wxString* ValueOf(CommandLine& line, const wxString& option)
{
    // The pointer leads into the caller's `line`, so the parser can store the value directly. The
    // nullptr at the end tells it that the word is no option of this kind.
    if (option == "--observer")
        return &line.observer;
    if (option == "--instrument")
        return &line.instrument;
    if (option == "--month")
        return &line.month;
    if (option == "--night")
        return &line.night;
    if (option == "--output")
        return &line.output;
    return nullptr;
}

// Starts from an empty CommandLine, so that nothing read before the mistake remains to be acted
// upon.
CommandLine Wrong(const wxString& problem)
{
    CommandLine line;
    line.action = CommandLine::Wrong;
    line.problem = problem;
    return line;
}

// The combinations of options each action allows.
CommandLine Checked(CommandLine line)
{
    const bool reportOnly = !line.month.empty() || !line.night.empty() || !line.output.empty();
    switch (line.action)
    {
    case CommandLine::Import:
        if (!OneOf(line.format, ImportFormats))
            return Wrong(wxString::Format(_("Unknown import format '%s': use aavso, aavso-old, ferox or ribal."),
                                          line.format));
        // RunImportLine reads the first file without testing for one, so it relies on this check.
        if (line.files.empty())
            return Wrong(_("--import needs the files to import."));
        if (reportOnly)
            return Wrong(_("--month, --night and --output belong to --report."));
        break;
    case CommandLine::Report:
        if (!OneOf(line.format, ReportFormats))
            return Wrong(wxString::Format(_("Unknown report format '%s': use aavso, vsnet or eclipsing."),
                                          line.format));
        // The two sides are equal when both options are missing and also when both are given, and
        // either is wrong. With only --month it compares false with true and passes. RunReportLine
        // relies on having exactly one of them.
        if (line.month.empty() == line.night.empty())
            return Wrong(_("--report needs either --month YYYY-MM or --night YYYY-MM-DD."));
        if (!line.files.empty() || !line.instrument.empty())
            return Wrong(_("--report takes no files and no --instrument."));
        break;
    // Plain file names are allowed without an action, as they open in the Import dialog.
    case CommandLine::Window:
        if (reportOnly || !line.observer.empty() || !line.instrument.empty())
            return Wrong(_("--observer, --instrument, --month, --night and --output need --import or --report."));
        break;
    // Version, Help and Wrong do not come here, since ParseCommandLine returns them directly.
    default:
        break;
    }
    return line;
}
}  // namespace

CommandLine ParseCommandLine(const wxArrayString& args)
{
    CommandLine line;
    bool onlyFiles = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        // A single "-" counts as a file name. After "--" every word does, so "-- -night.txt" names
        // the file "-night.txt".
        if (onlyFiles || !arg.StartsWith("-") || arg == "-")
        {
            line.files.Add(arg);
            continue;
        }
        if (arg == "--")
            onlyFiles = true;
        else if (arg == "--version" || arg == "--help" || arg == "-h")
        {
            // Returned at once from a fresh line: options read before are dropped and later words
            // are not looked at. A mistake earlier on the line has already been returned as Wrong.
            CommandLine only;
            only.action = arg == "--version" ? CommandLine::Version : CommandLine::Help;
            return only;
        }
        else if (arg == "--import" || arg == "--report")
        {
            // Any action but Window means that one of the two was given before, so this refuses a
            // repeated option as well as a mixture.
            if (line.action != CommandLine::Window)
                return Wrong(_("Give either --import or --report, once."));
            if (i + 1 >= args.size())
                return Wrong(wxString::Format(_("%s needs a format."), arg));
            line.action = arg == "--import" ? CommandLine::Import : CommandLine::Report;
            // The next word is taken whatever it is. In "--import --month" the format becomes
            // "--month", which Checked then refuses as unknown.
            line.format = args[++i];
        }
        else if (wxString* value = ValueOf(line, arg))
        {
            // A word beginning with "--" is not taken as a value, so "--month --night 2024-01-05"
            // reports the missing month instead of swallowing --night. A single dash is accepted,
            // and a repeated option keeps its last value.
            if (i + 1 >= args.size() || args[i + 1].StartsWith("--"))
                return Wrong(wxString::Format(_("%s needs a value."), arg));
            *value = args[++i];
        }
        else
            return Wrong(wxString::Format(_("Unknown option '%s'."), arg));
    }
    // The combinations can be judged only after the last word, because --month may stand before
    // the --report it belongs to.
    return Checked(line);
}

wxString VersionText()
{
    return wxString("Tessel ") + TESSEL_VERSION;
}

wxString UsageText()
{
    const struct
    {
        const char* option;
        const char* text;
    } options[] = {
        {"FILE...", wxTRANSLATE("open the observation files in the Import dialog")},
        {"--import FORMAT FILE...", wxTRANSLATE("import the files without a window (aavso, aavso-old, ferox, ribal)")},
        {"--report FORMAT", wxTRANSLATE("write a report without a window (aavso, vsnet, eclipsing)")},
        {"--month YYYY-MM", wxTRANSLATE("the month of the report")},
        {"--night YYYY-MM-DD", wxTRANSLATE("the night of the report, by its evening date")},
        {"--observer CODE", wxTRANSLATE("the observer of the import or report")},
        {"--instrument NAME", wxTRANSLATE("the instrument of the imported observations")},
        {"--output DIR", wxTRANSLATE("the folder of the report files")},
        {"--version", wxTRANSLATE("print the version and end")},
        {"-h, --help", wxTRANSLATE("print these lines and end")},
    };
    wxString text = _("Usage: tessel [FILE...] | --import FORMAT FILE... | --report FORMAT ...") + "\n";
    // The options are padded to 26 characters to line up the texts. The longest, "--import FORMAT
    // FILE...", takes 23, so a longer one than 26 would push its text out of the column.
    for (const auto& option : options)
        text += wxString::Format("  %-26s %s\n", option.option, wxGetTranslation(option.text));
    return text;
}
