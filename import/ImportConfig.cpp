// Every setting the import reads or writes.
#include "import/ImportConfig.h"

#include "app/VConfig.h"
#include "catalog/Observers.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>

// Ties the import to VConfig and the observer list: the remembered dialog choices, the observer
// lookups and import.log.
void ImportSettings::Load()
{
    folder = VConfig::Get().Read(cfg::ImportFolder);
    const long stored = VConfig::Get().Read(cfg::ImportEncoding);
    // The number is checked while still a long, so one outside the list is never cast to a
    // TextEncoding.
    encoding = stored > ENCODING_AUTO && stored < ENCODING_COUNT ? static_cast<TextEncoding>(stored) : ENCODING_AUTO;
}

void ImportSettings::Save() const
{
    VConfig::Get().Write(cfg::ImportFolder, folder);
    VConfig::Get().Write(cfg::ImportEncoding, static_cast<long>(encoding));
}

bool IsRegisteredObserver(const wxString& code)
{
    const std::vector<wxString> codes = ReadObservers();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void RegisterImportedObserver(const wxString& code)
{
    RegisterObserver(code);
}

wxString LastUsedScopeName(const wxString& code)
{
    return VConfig::Get().Read(cfg::UserLastScope(code));
}

wxString ImportLogPath()
{
    return VConfig::Get().GetPath(PATH_LOCALDATA, "import.log");
}

bool AppendImportLog(const wxString& text)
{
    const wxString folder = VConfig::Get().GetPath(PATH_LOCALDATA, wxEmptyString);
    // Opening with "a" creates a missing file but not a missing folder. A failed Mkdir shows up
    // below as a log that is not open.
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    wxFFile log(ImportLogPath(), "a");
    // Close counts towards the result because buffered text may reach the disk only then.
    return log.IsOpened() && log.Write(text, wxConvUTF8) && log.Close();
}
