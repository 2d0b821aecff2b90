// The kinds of files the import reads, and what it finds in a file or folder of each kind.
#pragma once

#include "import/ObservationParser.h"

#include <wx/string.h>

#include <memory>
#include <vector>

// Indexes of the import formats, in the order of the dialog's list.
enum ImportFormat
{
    IMPORT_FILE = 0,    // one AAVSO report file chosen by the user
    IMPORT_FEROX12 = 1, // Ferox 1.2 to 2.2: <code>Cumulative.txt, fixed columns
    IMPORT_FEROX3 = 2,  // Ferox 3.0 and later: <code>Cumulative.txt, "|" between fields
    IMPORT_RIBAL = 3    // RIBAL 4.2: <code>*.raw
};

// The untranslated "|"-terminated list of the formats.
const char* ImportFormatList();
// The translated name of a format.
wxString ImportFormatName(int format);

// The reader for a file of the format. For a single file the name decides:
// ".visual.aavso" and ".extended.aavso" are delimited, and so is any file
// that begins with the #TYPE header; anything else (".sum", "report.aavso")
// has fixed columns.
std::unique_ptr<ObservationParser> MakeParser(int format, const wxString& path);

// Why the folder cannot be imported in the format (translated), empty when
// it can: no format, no folder, a missing folder, no file of the format.
wxString FolderProblem(int format, const wxString& folder);
// The observer codes of the files of the format in the folder: the first three
// characters of each file name upper-cased, each once, sorted; names that do
// not begin with a valid code are passed over.
std::vector<wxString> ObserverCodesInFolder(int format, const wxString& folder);
// The files of the observer in the folder (not its subfolders), sorted.
std::vector<wxString> ObserverFiles(int format, const wxString& folder, const wxString& code);

// The observer of a single AAVSO file: the #OBSCODE of a file that begins
// with #TYPE, else the observer column of its first data line. Empty when it
// is no valid code or the file cannot be read.
wxString ObserverCodeOfFile(const wxString& path);
