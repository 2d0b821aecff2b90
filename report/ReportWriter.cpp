// Writes the observations of a list into the report files of a format.
#include "report/ReportWriter.h"

#include "db/ObservationList.h"
#include "db/VScope.h"
#include "report/AsciiText.h"
#include "report/ReportCheck.h"
#include "report/ReportFormat.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{
const char* const LineEnd = "\r\n";

struct FileCloser
{
    void operator()(FILE* file) const
    {
        if (file)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

void RemoveIfThere(const wxString& path)
{
    wxLogNull quiet;
    if (wxFileExists(path))
        wxRemoveFile(path);
}

// One file being written under a temporary name beside its place.
class PendingFile
{
public:
    explicit PendingFile(const wxString& path) : m_path(path), m_temporary(path + ".part")
    {
        if (!path.empty())
            m_file.reset(std::fopen(m_temporary.fn_str(), "wb"));
    }
    ~PendingFile()
    {
        if (!m_done && !m_path.empty())
        {
            m_file.reset();
            RemoveIfThere(m_temporary);
        }
    }

    bool Used() const { return !m_path.empty(); }
    bool Ok() const { return m_file != nullptr; }

    void Line(const std::string& line)
    {
        m_buffer += line;
        m_buffer += LineEnd;
        if (m_buffer.size() >= 1 << 16)
            Flush();
    }
    // A text of the program (headers): in ASCII, its inner line breaks kept as LF.
    void TextLine(const wxString& text)
    {
        std::string line;
        AppendAsciiKeepingBreaks(line, text);
        Line(line);
    }

    // Writes what is buffered and closes the file. False when a write failed.
    bool Close()
    {
        Flush();
        const bool written = m_file && !m_failed && std::fflush(m_file.get()) == 0;
        m_file.reset();
        m_failed = !written;
        return written;
    }

    // Puts the closed file in its place (or, when `keep` is false, removes it
    // and any earlier file of its name). False when that failed.
    bool Place(bool keep)
    {
        m_done = true;
        if (m_failed)
        {
            RemoveIfThere(m_temporary);
            return false;
        }
        // Failures are the caller's message, not the toolkit's log.
        wxLogNull quiet;
        if (wxFileExists(m_path))
            wxRemoveFile(m_path);
        if (!keep)
            return wxRemoveFile(m_temporary);
        return wxRenameFile(m_temporary, m_path, true);
    }

    const wxString& Temporary() const { return m_temporary; }
    const wxString& Path() const { return m_path; }

private:
    static void AppendAsciiKeepingBreaks(std::string& out, const wxString& text)
    {
        const wxArrayString pieces = wxSplit(text, '\n', '\0');
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            if (i)
                out += '\n';
            AppendAscii(out, AsciiSpelling(pieces[i]));
        }
    }

    void Flush()
    {
        if (!m_buffer.empty() && m_file &&
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file.get()) != m_buffer.size())
            m_failed = true;
        m_buffer.clear();
    }

    wxString m_path;
    wxString m_temporary;
    FilePtr m_file;
    std::string m_buffer;
    bool m_failed = false;
    bool m_done = false;
};

void WriteAavsoHeader(PendingFile& file, bool extended, const wxString& obsType, const ReportRequestText& text)
{
    file.TextLine(extended ? "#TYPE=EXTENDED" : "#TYPE=VISUAL");
    file.TextLine("#SOFTWARE=Tessel, version " + ReportVersionText());
    file.TextLine("#DELIM=,");
    file.TextLine("#OBSTYPE=" + obsType);
    file.TextLine("#OBSCODE=" + text.code);
    file.TextLine("#DATE=JD");
    if (text.withHeader)
        file.TextLine(extended ? text.secondHeader : text.mainHeader);
}

void WriteMailHeader(PendingFile& file, const ReportRequestText& text)
{
    if (!text.withHeader)
        return;
    for (const wxString& piece : wxSplit(text.mainHeader, '\n', '\0'))
        file.TextLine(piece);
    file.Line(std::string(80, '-'));
}
}  // namespace

ReportFiles ReportFilesFor(int format, const wxString& base)
{
    ReportFiles files;
    files.main = base + ReportExtension(format);
    if (format == REPORT_AAVSO)
        files.second = base + ReportSecondExtension(format);
    return files;
}

wxString ExtendedObservationType(const ObservationList& list, ReportRecordRenderer& renderer)
{
    bool dslr = false;
    for (const Observation& o : list)
    {
        if (o.type != OBS_CCD)
            continue;
        if (renderer.ImagerType(o) != SCOPE_DSLR)
            return "CCD";
        dslr = true;
    }
    return dslr ? "DSLR" : "CCD";
}

ReportWriteResult WriteReport(const ObservationList& list, const ReportFiles& files, int format,
                              const ReportRequestText& text, ReportRecordRenderer& renderer,
                              const ApproveProblems& approve)
{
    ReportWriteResult result;
    if (list.empty())
        return result;

    const bool aavso = format == REPORT_AAVSO;
    PendingFile main(files.main);
    PendingFile second(aavso ? files.second : wxString());
    for (PendingFile* file : {&main, &second})
    {
        if (file->Used() && !file->Ok())
        {
            result.status = ReportWriteStatus::CannotCreate;
            result.failedPath = file->Path();
            return result;
        }
    }

    if (aavso)
    {
        WriteAavsoHeader(main, false, "Visual", text);
        WriteAavsoHeader(second, true, ExtendedObservationType(list, renderer), text);
    }
    else
        WriteMailHeader(main, text);

    int toMain = 0;
    int toSecond = 0;
    std::string line;
    wxString problem;
    for (const Observation& o : list)
    {
        if (!renderer.Render(format, text.code, o, line, problem))
        {
            result.status = ReportWriteStatus::BadText;
            result.problem = DescribeObservation(o) + ": " + problem;
            return result;
        }
        if (aavso && o.type == OBS_CCD)
        {
            second.Line(line);
            ++toSecond;
        }
        else
        {
            main.Line(line);
            ++toMain;
        }
    }

    const bool keepMain = toMain > 0 || !aavso;
    const bool keepSecond = toSecond > 0;
    const bool mainClosed = main.Close();
    const bool secondClosed = !second.Used() || second.Close();
    if (!mainClosed || !secondClosed)
    {
        result.status = ReportWriteStatus::CannotCreate;
        result.failedPath = mainClosed ? files.second : files.main;
        return result;
    }
    if (approve)
    {
        std::vector<ReportFileProblems> found;
        for (const auto& [file, keep] : {std::pair<PendingFile*, bool>{&main, keepMain}, {&second, keepSecond}})
        {
            if (!file->Used() || !keep)
                continue;
            ReportFileProblems problems{file->Path(), CheckReportFile(file->Temporary(), ReportFileKindOf(file->Path()))};
            if (!problems.problems.empty())
                found.push_back(std::move(problems));
        }
        if (!found.empty() && !approve(found))
        {
            result.status = ReportWriteStatus::Stopped;
            return result;
        }
    }
    const bool mainOk = main.Place(keepMain);
    const bool secondOk = !mainOk || !second.Used() || second.Place(keepSecond);
    if (!mainOk || !secondOk)
    {
        result.status = ReportWriteStatus::CannotCreate;
        result.failedPath = mainOk ? files.second : files.main;
        return result;
    }
    result.status = ReportWriteStatus::Written;
    result.count = static_cast<int>(list.size());
    return result;
}
