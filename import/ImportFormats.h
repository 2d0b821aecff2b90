// The kinds of files the import reads, one row each in one table, and what
// the import finds in a file or folder of each kind.
#pragma once

#include "import/ObservationParser.h"

#include <wx/string.h>

#include <memory>
#include <vector>

// Indexes of the import formats: the rows of the table, in the order of the dialog's list.
enum ImportFormat
{
    IMPORT_FILE = 0,    // one AAVSO report file chosen by the user
    IMPORT_FEROX12 = 1, // Ferox 1.2 to 2.2: <code>Cumulative.txt, fixed columns
    IMPORT_FEROX3 = 2,  // Ferox 3.0 and later: <code>Cumulative.txt, "|" between fields
    IMPORT_RIBAL = 3,   // RIBAL 4.2: <code>*.raw
    IMPORT_FORMAT_COUNT
};

// Everything the dialog and the import need to know about one format.
struct ImportFormatSpec
{
    const char* label;     // the list item (untranslated)
    bool folder;           // a folder of files of many observers, else one file the user chooses
    const char* mask;      // folder formats: the names of the format's files
    const char* wildcard;  // single-file formats: the file chooser's wildcard (untranslated)
    // The observer of a file of the format, empty when it names no valid code
    // (a folder format reads it from the file's name).
    wxString (*observerCode)(const wxString& path);
    // The reader for a file of the format.
    std::unique_ptr<ObservationParser> (*makeParser)(const wxString& path);
};

// The row of a format; nullptr for an index outside the table.
const ImportFormatSpec* FindImportFormat(int format);
// The translated list items of every format, in table order.
wxArrayString ImportFormatNames();
// The translated name of a format, empty for an index outside the table.
wxString ImportFormatName(int format);

// The reader for a file of the format; nullptr for an index outside the table.
std::unique_ptr<ObservationParser> MakeParser(int format, const wxString& path);

// Why the folder cannot be imported in the format (translated), empty when
// it can: no format, no folder, a missing folder, no file of the format.
wxString FolderProblem(int format, const wxString& folder);
// The observer codes of the files of the format in the folder, each once,
// sorted; files that name no valid code are passed over.
std::vector<wxString> ObserverCodesInFolder(int format, const wxString& folder);
// The files of the observer in the folder (not its subfolders), sorted.
std::vector<wxString> ObserverFiles(int format, const wxString& folder, const wxString& code);

// The observer of a single AAVSO file: the #OBSCODE of a file that begins
// with #TYPE, else the observer column of its first data line. Empty when it
// is no valid code or the file cannot be read.
wxString ObserverCodeOfFile(const wxString& path);
