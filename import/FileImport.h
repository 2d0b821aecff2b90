// Reading one observation file into the observation table.
#pragma once

#include "import/ImportedFile.h"
#include "import/TextEncoding.h"

#include <wx/arrstr.h>

#include <functional>

class BasePercentageReporter;
class ImportLineReader;
class ObservationParser;
class wxSQLite3Database;
struct FileTargets;

// Streams the file: each record is checked, its star resolved and stored as
// soon as it is read, so memory does not grow with the file. Everything a
// file changes (observations, new stars, remembered star data) is one
// transaction: a file that fails or is cancelled leaves nothing behind.
class FileImport
{
public:
    // `cancelled` is asked now and then while a file is read.
    explicit FileImport(BasePercentageReporter& progress, std::function<bool()> cancelled = {});

    // Reads the file with the parser and stores its observations for
    // `observer`, who must be a valid code: a record naming another observer
    // is refused. With `skipDuplicates` an observation already stored
    // (StoredAlready) is counted and not stored again.
    // The file's bytes are read in `encoding` (ImportLineReader).
    ImportedFile Run(const wxString& path, ObservationParser& parser, const wxString& observer,
                     bool skipDuplicates = true, TextEncoding encoding = ENCODING_AUTO);

    // The stars the stored files created, in order.
    const wxArrayString& GetNewStars() const { return m_newStars; }

private:
    // Opens the file's transaction; null, with the problem in `result`, when
    // the database cannot be used.
    wxSQLite3Database* BeginFile(ImportedFile& result);
    // Reads the records into `targets`, counting them in `result`; false when
    // cancelled.
    bool StoreRecords(ImportLineReader& reader, ObservationParser& parser, bool skipDuplicates, FileTargets& targets,
                      ImportedFile& result);

    BasePercentageReporter& m_progress;
    std::function<bool()> m_cancelled;
    wxArrayString m_newStars;
};
