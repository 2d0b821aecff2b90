// Every setting the import reads or writes, in one place.
#pragma once

#include "import/TextEncoding.h"

#include <wx/string.h>

// The import dialog's remembered choices.
struct ImportSettings
{
    wxString folder;  // the data folder chosen last, where the folder chooser starts
    TextEncoding encoding = ENCODING_AUTO;

    // An encoding stored outside the list reads as automatic.
    void Load();
    void Save() const;
};

// Whether the code is one of the registered observers (Users).
bool IsRegisteredObserver(const wxString& code);
// Adds the code to the registered observers.
void RegisterImportedObserver(const wxString& code);
// The name of the scope the observer used last, empty when none.
wxString LastUsedScopeName(const wxString& code);
// import.log in the program's local data folder.
wxString ImportLogPath();
// Appends the text to import.log; false when it cannot be written.
bool AppendImportLog(const wxString& text);
