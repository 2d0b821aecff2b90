// Checks a report file against the published rules of its format.
#include "report/ReportCheck.h"

#include "astro/wxAstroTime.h"
#include "report/CheckText.h"
#include "report/ReportFormat.h"

#include <wx/ffile.h>
#include <wx/arrstr.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Checks a report file by name and content and gathers what is wrong as a list of numbered
// problems. The file's ending decides its kind, the kind selects the format's line checker, and
// the content then passes through general line rules and that checker. CheckReportFile joins the
// name's problems with those of the content, while MarkFaultyLines matches problems to lines for
// display. Both sides split at LF and count lines from 1, and they must keep doing so or the marks
// would fall on the wrong lines.
bool IsAscii(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}
}  // namespace

ReportFileKind ReportFileKindOf(const wxString& path)
{
    for (int format = 0; format < REPORT_FORMAT_COUNT; ++format)
    {
        for (const ReportFileSpec& file : FormatSpec(format).files)
        {
            // The first match in format order wins. The comparison respects case, and entries
            // without an extension are passed over.
            if (file.extension && path.EndsWith(file.extension))
                return file.kind;
        }
    }
    return ReportFileKind::Unknown;
}

std::vector<ReportProblem> CheckReportText(ReportFileKind kind, const std::string& content, double now)
{
    ReportProblems problems;
    // Lines end with CR LF; a header text keeps its inner breaks as LF alone.
    std::vector<std::string> lines = Split(content, '\n');
    // The line end that closes the last line leaves an empty piece, which is not an empty line of
    // the file.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const ReportFormatSpec* format = FormatOfKind(kind);
    // The checker writes its findings into the same list as the general rules, so problems must
    // outlive it. An unknown kind has no checker and gets the general rules only.
    std::unique_ptr<ReportLineChecker> checker = format ? format->checker(kind, now, problems) : nullptr;
    // Files with the mail form of the header may begin with the observer's
    // header text, which ends with a line of dashes.
    const std::string dashes(80, '-');
    // Without a line of dashes anywhere there is no header to skip, and checking starts at the
    // first line.
    bool inHeader = (!format || format->headerStyle == HeaderStyle::MailText) && content.find(dashes) != std::string::npos;
    int records = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const int number = static_cast<int>(i) + 1;
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (inHeader)
        {
            if ((!format || !format->latin1Header) && !IsAscii(line))
                problems.Add(number, _("The line holds characters outside plain ASCII"));
            // The line of dashes still belongs to the header; records can begin on the line after
            // it.
            inHeader = line != dashes;
            continue;
        }
        if (!IsAscii(line))
            problems.Add(number, _("The line holds characters outside plain ASCII"));
        if (line.find_first_not_of(' ') == std::string::npos)
        {
            problems.Add(number, _("Empty line"));
            continue;
        }
        // The checker's answer says whether the line counts as a record. Without a checker every
        // line that is not blank counts.
        if (!checker || checker->Line(number, line))
            ++records;
    }
    if (checker)
        checker->End();
    if (records == 0)
        problems.Add(0, _("The file holds no observation"));
    return problems.Take();
}

std::vector<MarkedLine> MarkFaultyLines(const wxString& text, const std::vector<ReportProblem>& problems)
{
    std::vector<MarkedLine> lines;
    // The '\0' turns off wxSplit's escape character. With the default, a backslash at the end of a
    // line would join it to the next and shift all later numbers.
    wxArrayString pieces = wxSplit(text, '\n', '\0');
    if (!pieces.empty() && pieces.Last().empty())
        pieces.RemoveAt(pieces.size() - 1);
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        MarkedLine line;
        line.number = static_cast<int>(i) + 1;
        line.text = pieces[i];
        if (line.text.EndsWith("\r"))
            line.text.RemoveLast();
        line.faulty = std::any_of(problems.begin(), problems.end(),
                                  [&](const ReportProblem& problem) { return problem.line == line.number; });
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ReadReportBytes(const wxString& path, std::string& bytes)
{
    wxFFile file(path, "rb");
    // A length of -1 means failure, while an empty file has length 0 and counts as read.
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    bytes.assign(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    return length >= 0 && file.Read(bytes.data(), bytes.size()) == bytes.size();
}

wxString ReadReportText(const wxString& path)
{
    std::string bytes;
    if (!ReadReportBytes(path, bytes))
        return wxString();
    // Latin-1 gives every byte one character, so a stray byte stays visible instead of making the
    // conversion fail.
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::vector<ReportProblem> CheckReportName(const wxString& name)
{
    const ReportFileKind kind = ReportFileKindOf(name);
    const bool aavso = kind == ReportFileKind::AavsoVisual || kind == ReportFileKind::AavsoExtended ||
                       name.Lower().EndsWith(".aavso");
    if (!aavso || name.EndsWith(".txt") || name.EndsWith(".csv") || name.EndsWith(".tsv"))
        return {};
    return {{0, _("The AAVSO takes only files whose names end in .txt, .csv or .tsv")}};
}

std::vector<ReportProblem> CheckReportFile(const wxString& path)
{
    return CheckReportFile(path, path);
}

std::vector<ReportProblem> CheckReportFile(const wxString& path, const wxString& name)
{
    std::vector<ReportProblem> problems = CheckReportName(name);
    std::string content;
    // An unreadable file yields this one problem; those of its name are dropped.
    if (!ReadReportBytes(path, content))
        return {{0, wxString::Format(_("The file %s cannot be read"), path)}};
    // The kind comes from the name, not the path, so a file stored under another name can be
    // checked as what it will be called.
    ReportFileKind kind = ReportFileKindOf(name);
    // A file of the old endings is checked as what its ending said.
    if (kind == ReportFileKind::Unknown && name.EndsWith(".visual.aavso"))
        kind = ReportFileKind::AavsoVisual;
    else if (kind == ReportFileKind::Unknown && name.EndsWith(".extended.aavso"))
        kind = ReportFileKind::AavsoExtended;
    for (ReportProblem& problem : CheckReportText(kind, content, wxAstroTime().GetJD()))
        problems.push_back(std::move(problem));
    return problems;
}
