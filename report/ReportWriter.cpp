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
// Both Line and the header functions end lines with this pair. The files are opened in binary
// mode, so the bytes reach the disk exactly as given here.
const char* const LineEnd = "\r\n";

struct FileCloser
{
    void operator()(FILE* file) const
    {
        // unique_ptr does not call its deleter for a null pointer, but the functor can also be
        // called directly, and fclose must not get null.
        if (file)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

void RemoveIfThere(const wxString& path)
{
    // Silences wxWidgets' own log messages while this object lives, so a failed removal shows no
    // message box.
    wxLogNull quiet;
    if (wxFileExists(path))
        wxRemoveFile(path);
}

// One file being written under a temporary name beside its place.
class PendingFile
{
public:
    // An empty path marks a file the format does not use: nothing is opened, Used() is false, and
    // the text is dropped at the next flush.
    explicit PendingFile(const wxString& path) : m_path(path), m_temporary(path + ".part")
    {
        if (!path.empty())
            m_file.reset(std::fopen(m_temporary.fn_str(), "wb"));
    }
    // Covers every early return of WriteReport: a file that never reached Place is closed and its
    // ".part" file deleted. The handle is closed first because Windows refuses to delete an open
    // file.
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
        // Lines collect in memory and go out in blocks of 65536 bytes or a little more, so a write
        // error may show only at a later line or in Close.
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
    // A header line in Latin-1.
    void Latin1Line(const wxString& text)
    {
        std::string line;
        AppendLatin1(line, text);
        Line(line);
    }

    // Writes what is buffered and closes the file. False when a write failed.
    bool Close()
    {
        // The fflush matters: fwrite may leave data in the C library's buffer, and a full disk
        // would then show only here. The result stays in m_failed, which Place reads later, so
        // Close has to come before Place.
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
        // Set before anything else, so that from here on the destructor leaves the temporary file
        // to this method.
        m_done = true;
        if (m_failed)
        {
            RemoveIfThere(m_temporary);
            return false;
        }
        // Failures are the caller's message, not the toolkit's log.
        wxLogNull quiet;
        // The earlier file goes in both cases. When this report has nothing for it, a stale file
        // of the same name would otherwise look like part of the new report.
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
        // The '\0' as escape character turns off wxSplit's treatment of backslashes, so a
        // backslash in the text stays an ordinary character. "a\nb" becomes "a", a bare LF and
        // "b"; only the end of the whole text gets CR LF.
        const wxArrayString pieces = wxSplit(text, '\n', '\0');
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            if (i)
                out += '\n';
            AppendAscii(out, AsciiSpelling(pieces[i]));
        }
    }

    // A short write sets m_failed and nothing here resets it, so a later block that succeeds
    // cannot hide the loss. The buffer is emptied in either case.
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

// The "#" lines of an AAVSO file; the extended file's is the one of CCD observations.
void WriteAavsoHeader(PendingFile& file, const ReportFileSpec& spec, const wxString& header, const ObservationList& list,
                      const ReportRequestText& text, ReportRecordRenderer& renderer)
{
    const bool extended = spec.observationType == OBS_CCD;
    file.TextLine(extended ? "#TYPE=EXTENDED" : "#TYPE=VISUAL");
    file.TextLine("#SOFTWARE=Tessel, version " + ReportVersionText());
    file.TextLine("#DELIM=,");
    file.TextLine("#OBSTYPE=" + (extended ? ExtendedObservationType(list, renderer) : wxString("Visual")));
    file.TextLine("#OBSCODE=" + text.code);
    file.TextLine("#DATE=JD");
    if (text.withHeader)
        file.TextLine(header);
}

// Unlike the AAVSO header, each line of the text is written on its own and so ends with CR LF. The
// row of 80 dashes parts the header from the records; without a header it is left out too.
void WriteMailHeader(PendingFile& file, const wxString& header, const ReportRequestText& text, bool latin1)
{
    if (!text.withHeader)
        return;
    for (const wxString& piece : wxSplit(header, '\n', '\0'))
    {
        if (latin1)
            file.Latin1Line(piece);
        else
            file.TextLine(piece);
    }
    file.Line(std::string(80, '-'));
}

using PendingFiles = std::vector<std::unique_ptr<PendingFile>>;

// The check's problems of the files that got observations.
std::vector<ReportFileProblems> CheckFiles(const PendingFiles& pending, const int* counts)
{
    std::vector<ReportFileProblems> found;
    for (size_t i = 0; i < pending.size(); ++i)
    {
        // Needs closed files, since it reads the temporary ones back from disk. Files without
        // observations are passed over because Place will remove them anyway.
        const PendingFile& file = *pending[i];
        if (!file.Used() || counts[i] == 0)
            continue;
        ReportFileProblems problems{file.Path(), CheckReportFile(file.Temporary(), file.Path()),
                                    ReadReportText(file.Temporary())};
        if (!problems.problems.empty())
            found.push_back(std::move(problems));
    }
    return found;
}

ReportOutcome Failed(ReportOutcome::Status status, const wxString& problem = wxString())
{
    ReportOutcome outcome;
    outcome.status = status;
    outcome.problem = problem;
    return outcome;
}
}  // namespace

// Paths keep the index of the format's file table, and an entry without an extension leaves its
// path empty. For the AAVSO, base "X" gives "X.visual.txt" and "X.extended.txt".
ReportFiles ReportFilesFor(int format, const wxString& base)
{
    ReportFiles files;
    const ReportFormatSpec& spec = FormatSpec(format);
    for (int i = 0; i < MaxReportFiles; ++i)
    {
        if (spec.files[i].extension)
            files.paths[i] = base + spec.files[i].extension;
    }
    return files;
}

wxString ExtendedObservationType(const ObservationList& list, ReportRecordRenderer& renderer)
{
    // A single CCD observation from another kind of imager settles the answer as "CCD", so the
    // loop stops there. Observations of other types have no say.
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

// Works in stages: open all files, write headers, render records, close, check, and only then
// touch the final names. Each return before the last stage lets the PendingFile destructors delete
// the temporary files.
ReportOutcome WriteReport(const ObservationList& list, const ReportFiles& files, int format,
                          const ReportRequestText& text, ReportRecordRenderer& renderer,
                          const ApproveProblems& approve)
{
    if (list.empty())
        return Failed(ReportOutcome::NoObservations);

    const ReportFormatSpec& spec = FormatSpec(format);
    PendingFiles pending;
    for (int i = 0; i < MaxReportFiles; ++i)
    {
        pending.push_back(std::make_unique<PendingFile>(spec.files[i].extension ? files.paths[i] : wxString()));
        if (pending.back()->Used() && !pending.back()->Ok())
            return Failed(ReportOutcome::CannotCreate, pending.back()->Path());
    }

    for (int i = 0; i < MaxReportFiles; ++i)
    {
        if (!pending[i]->Used())
            continue;
        if (spec.headerStyle == HeaderStyle::AavsoLines)
            WriteAavsoHeader(*pending[i], spec.files[i], text.headers[i], list, text, renderer);
        else
            WriteMailHeader(*pending[i], text.headers[i], text, spec.latin1Header);
    }

    // Counts the records by file index. It decides later which files are checked and which are
    // kept.
    int counts[MaxReportFiles] = {};
    std::string line;
    wxString problem;
    for (const Observation& o : list)
    {
        // One observation that cannot be rendered ends the whole report, so no report is saved
        // with a record silently left out.
        if (!renderer.Render(format, text.code, o, line, problem))
            return Failed(ReportOutcome::BadText, DescribeObservation(o) + ": " + problem);
        // A format without a fileOf function puts everything into its first file.
        const int file = spec.fileOf ? spec.fileOf(o) : 0;
        pending[file]->Line(line);
        ++counts[file];
    }

    // Every file is closed before a failure is told.
    bool closed[MaxReportFiles];
    for (int i = 0; i < MaxReportFiles; ++i)
        closed[i] = !pending[i]->Used() || pending[i]->Close();
    for (int i = 0; i < MaxReportFiles; ++i)
    {
        if (!closed[i])
            return Failed(ReportOutcome::CannotCreate, pending[i]->Path());
    }
    // An empty function means no check at all. The user is asked only when problems were found,
    // and declining leaves the earlier report untouched.
    if (approve)
    {
        const std::vector<ReportFileProblems> found = CheckFiles(pending, counts);
        if (!found.empty() && !approve(found))
            return Failed(ReportOutcome::Stopped);
    }
    for (int i = 0; i < MaxReportFiles; ++i)
    {
        // With three visual observations and no CCD ones, the visual file takes its place, while
        // the extended file and any earlier one of that name are removed.
        if (pending[i]->Used() && !pending[i]->Place(counts[i] > 0))
            return Failed(ReportOutcome::CannotCreate, pending[i]->Path());
    }
    ReportOutcome outcome;
    outcome.status = ReportOutcome::Made;
    // The list's size is the number of records written, because any failed record has returned
    // above.
    outcome.count = static_cast<int>(list.size());
    return outcome;
}
