// The kinds of files the import reads.
#include "import/ImportFormats.h"

#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "import/Ferox3CumulativeObservationParser.h"
#include "import/ImportLineReader.h"
#include "import/NewAAVSOObservationParser.h"
#include "import/OldAAVSOObservationParser.h"
#include "import/RibalRawObservationParse.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <optional>
#include <set>

namespace
{
// The lines of a file, read without messages; none when it cannot be opened.
class QuietFileLines
{
public:
    explicit QuietFileLines(const wxString& path) : m_in(path)
    {
        // Without an open stream m_reader stays empty, and Next then returns false at once, so
        // callers see an unreadable file as one with no lines.
        if (m_in.IsOk())
            m_reader.emplace(m_in);
    }

    bool Next(wxString& line, wxString& problem) { return m_reader && m_reader->Next(line, problem); }

private:
    // Declared first, so wxWidgets messages are already muted when m_in opens the file. m_reader
    // comes after m_in because it reads from that stream and must be destroyed before it. Messages
    // stay muted as long as the object lives.
    wxLogNull m_quiet;
    wxFileInputStream m_in;
    std::optional<ImportLineReader> m_reader;
};

// A delimited AAVSO file whatever its name ("obs.txt" as the AAVSO's own
// pages save it): its first line that is not blank is the #TYPE header.
bool StartsWithTypeHeader(const wxString& path)
{
    QuietFileLines reader(path);
    wxString line;
    wxString problem;
    while (reader.Next(line, problem))
    {
        line.Trim(false);
        // A refused line also comes back empty, so the problem is tested before the line is taken
        // for a blank one. Both trims and Upper let "  #type=visual" count as the header.
        if (problem.empty() && !line.Trim(true).empty())
            return line.Upper().StartsWith("#TYPE");
        if (!problem.empty())
            return false;
    }
    return false;
}

// Returns bare names, not paths, from the folder itself. A missing or unreadable folder gives an
// empty list, the same as a folder without matches.
std::vector<wxString> FilesMatching(const wxString& folder, const wxString& mask)
{
    std::vector<wxString> names;
    wxDir dir;
    if (!wxDirExists(folder) || !dir.Open(folder))
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, mask, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    // The order in which wxDir lists files is not defined; sorting makes the import order
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// How many lines the observer of a single file is looked for in.
const int HeaderLinesRead = 200;

// A single AAVSO file: the name decides, ".visual.aavso" and ".extended.aavso"
// are delimited, and so is any file that begins with the #TYPE header;
// anything else (".sum", "report.aavso") has fixed columns.
std::unique_ptr<ObservationParser> MakeAavsoFileParser(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName().Lower();
    // The header test comes last, so the file is opened only when its name does not decide.
    if (name.EndsWith(".visual.aavso") || name.EndsWith(".extended.aavso") || StartsWithTypeHeader(path))
        return std::make_unique<NewAAVSOObservationParser>();
    return std::make_unique<OldAAVSOObservationParser>();
}

// A reader that does not depend on the file.
template <class Parser>
std::unique_ptr<ObservationParser> MakeParserOf(const wxString&)
{
    // The path goes unused; the parameter is there to fit the makeParser pointer of the table.
    return std::make_unique<Parser>();
}

// The files of the folder formats begin with their observer's code.
wxString ObserverCodeOfFileName(const wxString& path)
{
    const wxString prefix = wxFileName(path).GetFullName().Left(3);
    const wxString code = NormalizeObserverCode(prefix);
    // The code is accepted only when normalizing changed nothing but letter case. For
    // "abcCumulative.txt" the prefix is "abc", and it passes only if the normalized code is "ABC".
    // The result is therefore upper case.
    return !code.empty() && prefix.Upper() == code ? code : wxString();
}

// The rows must stand in the order of ImportFormat, whose values index them. Both Ferox rows have
// the same mask, so the file names cannot tell them apart and the chosen format alone selects the
// parser. wxTRANSLATE only marks a text for the catalog; the translation happens where the text is
// used.
const ImportFormatSpec ImportFormats[] = {
    {wxTRANSLATE("Observation file"), false, "",
     wxTRANSLATE("AAVSO report files (*.txt;*.csv;*.tsv;*.aavso;*.sum)|*.txt;*.csv;*.tsv;*.aavso;*.sum|Any files (*.*)|*.*"), ObserverCodeOfFile,
     MakeAavsoFileParser},
    {wxTRANSLATE("Ferox 1.2-2.2"), true, "???Cumulative.txt", "", ObserverCodeOfFileName,
     MakeParserOf<OldAAVSOObservationParser>},
    {wxTRANSLATE("Ferox 3.0+"), true, "???Cumulative.txt", "", ObserverCodeOfFileName,
     MakeParserOf<Ferox3CumulativeObservationParser>},
    {wxTRANSLATE("RIBAL 4.2"), true, "*.raw", "", ObserverCodeOfFileName, MakeParserOf<RibalRawObservationParse>},
};
// The array takes its size from its rows, so a new enum value without a row stops the build
// instead of letting FindImportFormat index past the end. The order of the rows is not checked.
static_assert(sizeof(ImportFormats) / sizeof(ImportFormats[0]) == IMPORT_FORMAT_COUNT,
              "one row for every import format");

// The row of a folder format, nullptr for any other index.
const ImportFormatSpec* FindFolderFormat(int format)
{
    const ImportFormatSpec* spec = FindImportFormat(format);
    return spec && spec->folder ? spec : nullptr;
}
}  // namespace

const ImportFormatSpec* FindImportFormat(int format)
{
    // A list selection of wxNOT_FOUND (-1) ends up as nullptr here, and the functions below rely
    // on that instead of checking the index themselves.
    return format >= 0 && format < IMPORT_FORMAT_COUNT ? &ImportFormats[format] : nullptr;
}

wxArrayString ImportFormatNames()
{
    wxArrayString names;
    for (const ImportFormatSpec& spec : ImportFormats)
        names.Add(wxGetTranslation(spec.label));
    return names;
}

wxString ImportFormatName(int format)
{
    const ImportFormatSpec* spec = FindImportFormat(format);
    return spec ? wxGetTranslation(spec->label) : wxString();
}

std::unique_ptr<ObservationParser> MakeParser(int format, const wxString& path)
{
    const ImportFormatSpec* spec = FindImportFormat(format);
    return spec ? spec->makeParser(path) : nullptr;
}

// The first problem found is the one reported. A missing folder has to be tested before the files,
// since FilesMatching gives an empty list for it too. IMPORT_FILE is no folder format and gets the
// first message.
wxString FolderProblem(int format, const wxString& folder)
{
    const ImportFormatSpec* spec = FindFolderFormat(format);
    if (!spec)
        return _("Select an import data format.");
    if (folder.empty())
        return _("Select a folder containing observations of selected format to import.");
    if (!wxDirExists(folder))
        return _("Folder does not exist.");
    if (FilesMatching(folder, spec->mask).empty())
        return _("There are no observation file of selected format in this folder.");
    return wxEmptyString;
}

std::vector<wxString> ObserverCodesInFolder(int format, const wxString& folder)
{
    // The set both sorts and removes repeats: "ABC1.raw" and "ABC2.raw" of one observer give a
    // single code.
    std::set<wxString> codes;
    if (const ImportFormatSpec* spec = FindFolderFormat(format))
        for (const wxString& name : FilesMatching(folder, spec->mask))
        {
            const wxString code = spec->observerCode(wxFileName(folder, name).GetFullPath());
            if (!code.empty())
                codes.insert(code);
        }
    return {codes.begin(), codes.end()};
}

std::vector<wxString> ObserverFiles(int format, const wxString& folder, const wxString& code)
{
    std::vector<wxString> paths;
    const ImportFormatSpec* spec = FindFolderFormat(format);
    if (!spec || !IsValidObserverCode(code))
        return paths;
    for (const wxString& name : FilesMatching(folder, spec->mask))
    {
        const wxString path = wxFileName(folder, name).GetFullPath();
        // The comparison is exact and codes from file names are upper case, so the code must be
        // passed in upper case as well.
        if (spec->observerCode(path) == code)
            paths.push_back(path);
    }
    return paths;
}

wxString ObserverCodeOfFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxEmptyString;
    QuietFileLines reader(path);
    // Serves only to recognize and split a fixed-column line; nothing is stored.
    OldAAVSOObservationParser columns;
    wxString line;
    wxString problem;
    bool typed = false;
    // Blank and refused lines count towards the limit too, which bounds the work on a large file
    // without an observer.
    for (int i = 0; i < HeaderLinesRead && reader.Next(line, problem); ++i)
    {
        if (!problem.empty() || line.Strip(wxString::both).empty())
            continue;
        if (!typed && i == 0 && line.StartsWith("#TYPE"))
            typed = true;
        if (typed)
        {
            wxString value;
            // Trim changes the value in place, so the code returned is the trimmed one. The first
            // #OBSCODE line settles the answer: if its code is invalid, the search ends with an
            // empty result.
            if (line.StartsWith("#OBSCODE=", &value))
                return IsValidObserverCode(value.Trim(true).Trim(false)) ? value : wxString();
            continue;
        }
        // The first data line settles the answer as well. ParseData must run before
        // columns.observer is read, and an empty return from it means the line was understood.
        if (columns.IsDataLine(line))
            return columns.ParseData(line).empty() && IsValidObserverCode(columns.observer) ? columns.observer
                                                                                             : wxString();
    }
    return wxEmptyString;
}
