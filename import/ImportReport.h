// What the import tells the observer at its end, and what it writes into import.log.
#pragma once

#include "import/ImportedFile.h"

#include <wx/datetime.h>

#include <vector>

// The first `count` errors of a file, each followed by a line feed, and
// "...and several more errors." when there were more.
wxString ErrorListText(const ImportedFile& file, size_t count);

// The closing message: first the totals (whether every file was imported,
// the number of imported observations, the observers declined for
// registration), then the details (the files not imported with why, for
// every file the records read, stored and skipped, and the duplicates, with
// its first `errorsPerFile` errors, and the stars the import created). A file
// of which nothing could be stored counts as not imported.
struct ImportClosing
{
    wxString summary;
    wxString details;

    // Both, as one text.
    wxString Text() const;
};
// Writes the closing message (UTF-8) into the file; false when it cannot be written.
bool SaveImportClosing(const ImportClosing& closing, const wxString& path);
ImportClosing MakeImportClosing(const std::vector<ImportedFile>& files, const wxArrayString& newStars,
                                size_t errorsPerFile, const std::vector<wxString>& declined = {});

// One line of import.log: the time, the format, the observer and the path,
// then what became of the file.
wxString ImportLogLine(const wxDateTime& when, const wxString& format, const wxString& observer,
                       const ImportedFile& file);
