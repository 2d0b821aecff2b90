// What became of one imported file.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct ImportedFile
{
    enum Outcome
    {
        Imported,  // stored (possibly with records skipped)
        Failed,    // nothing of it stored: not readable, refused, or the database failed
        Cancelled  // nothing of it stored: the user stopped the import while it was read
    };

    // The most errors kept per file; the rest are only counted.
    static const size_t KeptErrors = 10;

    wxString path;
    Outcome outcome = Imported;
    wxString problem;  // why it failed, translated
    long read = 0;     // data records read
    long stored = 0;
    long skipped = 0;     // records not stored because of an error
    long duplicates = 0;  // records already stored before, not stored again
    long errorCount = 0;  // errors of records and header lines
    wxArrayString errors;  // the first KeptErrors, each "Line N: text"

    void AddError(long line, const wxString& text);
    // Read, but not one of its records stored, because of errors: the file
    // counts as not imported.
    bool NothingStored() const { return outcome == Imported && stored == 0 && errorCount > 0; }
};
