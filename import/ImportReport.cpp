// The closing message and the log lines of the import.
#include "import/ImportReport.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace
{
// The new stars are listed ten to a line.
const size_t StarsPerLine = 10;

// MakeImportClosing and ImportLogLine both use this, so the closing message and the log describe a
// file alike. A failed or cancelled file gets a short phrase without counts; both callers add its
// problem text themselves.
wxString FileCounts(const ImportedFile& file)
{
    switch (file.outcome)
    {
    case ImportedFile::Failed:
        return _("not imported");
    case ImportedFile::Cancelled:
        return _("cancelled, nothing stored");
    default:
        break;
    }
    wxString text = wxString::Format(_("%ld records read, %ld stored, %ld skipped with errors"), file.read,
                                     file.stored, file.skipped);
    if (file.duplicates > 0)
        text += wxString::Format(_(", %ld already stored and skipped"), file.duplicates);
    // A file with NothingStored has the outcome Imported, so the switch lets it through and it is
    // marked here: 3 records read and all 3 refused give "not imported: 3 records read, 0 stored,
    // 3 skipped with errors".
    return file.NothingStored() ? _("not imported") + ": " + text : text;
}
}  // namespace

wxString ErrorListText(const ImportedFile& file, size_t count)
{
    wxString text;
    for (size_t i = 0; i < count && i < file.errors.size(); ++i)
        text += file.errors[i] + "\n";
    // The list stops growing at KeptErrors while errorCount goes on, so the total tells whether
    // lines are left out: 12 errors with a count of 5 give five lines and this note.
    if (static_cast<size_t>(file.errorCount) > count)
        text += _("...and several more errors.") + "\n";
    return text;
}

ImportClosing MakeImportClosing(const std::vector<ImportedFile>& files, const wxArrayString& newStars,
                                size_t errorsPerFile, const std::vector<wxString>& declined)
{
    ImportClosing closing;
    wxString problems;
    long imported = 0;
    for (const ImportedFile& file : files)
    {
        // Tested before the outcome, which is Imported for such a file too: otherwise it would add
        // 0 to the total and go unnamed among the problems. A file with only some records skipped
        // is not listed as a problem.
        if (file.NothingStored())
            problems += file.path + "\n" + _("None of its records could be stored; its errors are listed below.") + "\n";
        else if (file.outcome == ImportedFile::Imported)
            imported += file.stored;
        else
            problems += file.path + "\n" + file.problem + "\n";
    }
    wxString& summary = closing.summary;
    summary = problems.empty() ? _("Import was successfull.")
                               : _("There were problems during import. These file was not imoprted:");
    summary += "\n\n" + wxString::Format(_("Number of imported observations: %d"), static_cast<int>(imported));
    if (!declined.empty())
    {
        wxString codes;
        for (const wxString& code : declined)
            codes += (codes.empty() ? "" : ", ") + code;
        summary += "\n\n" + wxString::Format(_("Not imported, as they were not to be registered: %s"), codes);
    }

    wxString& details = closing.details;
    details = problems;
    for (const ImportedFile& file : files)
    {
        details += (details.empty() ? "" : "\n") + wxFileName(file.path).GetFullName() + ": " + FileCounts(file);
        // Trim drops the line feed after the last error, since each file's block is closed with
        // one of its own.
        if (file.outcome == ImportedFile::Imported && file.errorCount > 0)
            details += "\n" + ErrorListText(file, errorsPerFile).Trim(true);
        details += "\n";
    }
    if (!newStars.empty())
    {
        details += "\n" + _("The import contained these new stars:\n");
        for (size_t i = 0; i < newStars.size(); ++i)
        {
            if (i > 0)
                details += (i % StarsPerLine == 0) ? "\n," : ",";
            details += newStars[i];
        }
        details += "\n" + _("These stars saved with no harvard number and type.\nLook them in Star List, and change "
                            "theirs properties.");
    }
    details.Trim(true);
    return closing;
}

bool SaveImportClosing(const ImportClosing& closing, const wxString& path)
{
    wxFFile file(path, "w");
    // Close counts towards the result because buffered text may reach the disk only then, so a
    // full disk can show up this late.
    return file.IsOpened() && file.Write(closing.Text() + "\n", wxConvUTF8) && file.Close();
}

wxString ImportClosing::Text() const
{
    return details.empty() ? summary : summary + "\n\n" + details;
}

wxString ImportLogLine(const wxDateTime& when, const wxString& format, const wxString& observer,
                       const ImportedFile& file)
{
    wxString line = wxString::Format("%-25s %-16s %-5s %s", when.Format("%c"), format, observer, file.path);
    line += " (" + FileCounts(file);
    // A file of which nothing could be stored has the outcome Imported and gets no reason here; a
    // failed one reads "(not imported: reason)".
    if (file.outcome != ImportedFile::Imported)
        line += ": " + file.problem;
    return line + ")\n";
}
