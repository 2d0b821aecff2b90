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
#include <set>

namespace
{
// A delimited AAVSO file whatever its name ("obs.txt" as the AAVSO's own
// pages save it): its first line that is not blank is the #TYPE header.
bool StartsWithTypeHeader(const wxString& path)
{
    wxLogNull quiet;
    wxFileInputStream in(path);
    if (!in.IsOk())
        return false;
    ImportLineReader reader(in);
    wxString line;
    wxString problem;
    while (reader.Next(line, problem))
    {
        line.Trim(false);
        if (problem.empty() && !line.Trim(true).empty())
            return line.Upper().StartsWith("#TYPE");
        if (!problem.empty())
            return false;
    }
    return false;
}

// The file names of a folder format.
wxString FormatMask(int format)
{
    return format == IMPORT_RIBAL ? "*.raw" : "???Cumulative.txt";
}

bool IsFolderFormat(int format)
{
    return format == IMPORT_FEROX12 || format == IMPORT_FEROX3 || format == IMPORT_RIBAL;
}

std::vector<wxString> FilesMatching(const wxString& folder, const wxString& mask)
{
    std::vector<wxString> names;
    wxDir dir;
    if (!wxDirExists(folder) || !dir.Open(folder))
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, mask, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// How many lines the observer of a single file is looked for in.
const int HeaderLinesRead = 200;
}  // namespace

const char* ImportFormatList()
{
    return wxTRANSLATE("Observation file|Ferox 1.2-2.2|Ferox 3.0+|RIBAL 4.2|");
}

wxString ImportFormatName(int format)
{
    const wxArrayString names = SplitList(wxGetTranslation(ImportFormatList()));
    return format >= 0 && static_cast<size_t>(format) < names.size() ? names[format] : wxString();
}

std::unique_ptr<ObservationParser> MakeParser(int format, const wxString& path)
{
    switch (format)
    {
    case IMPORT_FILE:
    {
        const wxString name = wxFileName(path).GetFullName().Lower();
        if (name.EndsWith(".visual.aavso") || name.EndsWith(".extended.aavso") || StartsWithTypeHeader(path))
            return std::make_unique<NewAAVSOObservationParser>();
        return std::make_unique<OldAAVSOObservationParser>();
    }
    case IMPORT_FEROX12:
        return std::make_unique<OldAAVSOObservationParser>();
    case IMPORT_FEROX3:
        return std::make_unique<Ferox3CumulativeObservationParser>();
    case IMPORT_RIBAL:
        return std::make_unique<RibalRawObservationParse>();
    default:
        return nullptr;
    }
}

wxString FolderProblem(int format, const wxString& folder)
{
    if (!IsFolderFormat(format))
        return _("Select an import data format.");
    if (folder.empty())
        return _("Select a folder containing observations of selected format to import.");
    if (!wxDirExists(folder))
        return _("Folder does not exist.");
    if (FilesMatching(folder, FormatMask(format)).empty())
        return _("There are no observation file of selected format in this folder.");
    return wxEmptyString;
}

std::vector<wxString> ObserverCodesInFolder(int format, const wxString& folder)
{
    std::set<wxString> codes;
    if (IsFolderFormat(format))
        for (const wxString& name : FilesMatching(folder, FormatMask(format)))
        {
            const wxString code = NormalizeObserverCode(name.Left(3));
            if (!code.empty() && name.Left(3).Upper() == code)
                codes.insert(code);
        }
    return {codes.begin(), codes.end()};
}

std::vector<wxString> ObserverFiles(int format, const wxString& folder, const wxString& code)
{
    std::vector<wxString> paths;
    if (!IsFolderFormat(format) || !IsValidObserverCode(code))
        return paths;
    for (const wxString& name : FilesMatching(folder, FormatMask(format)))
        if (name.Left(3).Upper() == code)
            paths.push_back(wxFileName(folder, name).GetFullPath());
    return paths;
}

wxString ObserverCodeOfFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxEmptyString;
    wxLogNull quiet;
    wxFileInputStream in(path);
    if (!in.IsOk())
        return wxEmptyString;
    ImportLineReader reader(in);
    OldAAVSOObservationParser columns;
    wxString line;
    wxString problem;
    bool typed = false;
    for (int i = 0; i < HeaderLinesRead && reader.Next(line, problem); ++i)
    {
        if (!problem.empty() || line.Strip(wxString::both).empty())
            continue;
        if (!typed && i == 0 && line.StartsWith("#TYPE"))
            typed = true;
        if (typed)
        {
            wxString value;
            if (line.StartsWith("#OBSCODE=", &value))
                return IsValidObserverCode(value.Trim(true).Trim(false)) ? value : wxString();
            continue;
        }
        if (columns.IsDataLine(line))
            return columns.ParseData(line).empty() && IsValidObserverCode(columns.observer) ? columns.observer
                                                                                             : wxString();
    }
    return wxEmptyString;
}
