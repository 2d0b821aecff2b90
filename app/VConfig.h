// The program's one configuration store: settings, folders and small shared utilities.
#pragma once

#include "app/ConfigKeys.h"
#include "app/Singleton.h"

#include <wx/arrstr.h>
#include <wx/fileconf.h>

#include <string>

// Folder kinds of VConfig::GetPath.
enum PathKind
{
    PATH_CWD = 0,        // the current working folder
    PATH_SYSTEM = 1,     // the system's library folder
    PATH_PROGRAM = 2,    // the folder of the running executable
    PATH_SHARED = 3,     // shared data: holds tessel.data and the help book
    PATH_LOCALDATA = 4,  // the user's data folder: holds tessel.rpt
    PATH_DATABASE = 5,   // Directories/DataPath, default the user's data folder
    PATH_REPORT = 6,     // Directories/Report, default Documents/Tessel
    PATH_RESOURCES = 7   // resources: holds the "locale" folder
};

// The archive of the shipped lists in the shared data folder.
inline constexpr const char* DataArchiveName = "tessel.data";

// The shared data folder: $TESSEL_RESOURCES when set (another set of
// catalogues, help book or data archive); else the build tree's "resources"
// beside the programs; else `<programFolder>/../share/tessel` when it holds
// the data archive (an installed copy, whatever its prefix); else
// `installedFolder`, the prefix the program was built for.
wxString FindResourceFolder(const wxString& programFolder, const wxString& installedFolder);

// Settings live in a text file, one "key=value" a line under [group] headings.
// The file is $TESSEL_CONFIG when that is set, else
// $XDG_CONFIG_HOME/Tessel/Tessel.conf (XDG_CONFIG_HOME defaults to ~/.config).
// Every change is written to disk at once, so a crash loses no setting.
class VConfig : public wxFileConfig, public Singleton<VConfig>
{
    friend class Singleton<VConfig>;

public:
    ~VConfig() override;

    // The store itself, not the toolkit's global configuration object.
    using Singleton<VConfig>::Get;

    using wxFileConfig::GetPath;
    // The folder of the kind, a separator, then the name (which may be empty
    // or hold sub-folders). An unknown kind yields the name alone.
    wxString GetPath(int kind, const wxString& name) const;

    // A path the virtual file system opens as the entry `name` of tessel.data.
    wxString GetDataArchivePath(const wxString& name) const;

    // Fills `list` with the translation catalogues under the resources'
    // "locale" folder (relative paths such as "hu_HU/magyar.mo"), adds
    // "en_EN/english.mo" when missing, and returns the count.
    int ListCatalogues(wxArrayString& list) const;

    // The raw store, for the configuration code and its tests; everything
    // else reads and writes through the typed keys of ConfigKeys.h.
    using wxFileConfig::Read;
    using wxFileConfig::Write;

    // A flag: "Yes" or "No" (what other texts mean is the key's rule).
    bool Read(const FlagKey& key) const;
    void Write(const FlagKey& key, bool on);
    // A whole number: "%ld", read as a plain text-to-integer conversion and
    // kept within the key's range; written as given.
    long Read(const WholeKey& key) const;
    void Write(const WholeKey& key, long value);
    // A number: written with ".", read with "." or "," (ParseNumber).
    double Read(const NumberKey& key) const;
    void Write(const NumberKey& key, double value);
    // A text, as stored.
    wxString Read(const TextKey& key) const;
    void Write(const TextKey& key, const wxString& value);
    // A list: each item followed by "|".
    wxArrayString Read(const ListKey& key) const;
    void Write(const ListKey& key, const wxArrayString& items);

    // A flag or a number is never written as text (a "No" would read as on).
    void Write(const FlagKey& key, const char*) = delete;
    void Write(const FlagKey& key, const wxString&) = delete;
    void Write(const WholeKey& key, const char*) = delete;
    void Write(const WholeKey& key, const wxString&) = delete;
    void Write(const NumberKey& key, const char*) = delete;
    void Write(const NumberKey& key, const wxString&) = delete;

    // Where the settings file is: $TESSEL_CONFIG or the XDG place.
    static wxString ConfigFileName();

    bool DeleteEntry(const wxString& key, bool deleteGroupIfEmpty = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    // Writes the whole file after a change, as the toolkit does, but replaces
    // it in one step: the toolkit removes the old file before renaming the new
    // one in, and a crash between the two lost every setting.
    bool Flush(bool currentOnly = false) override;

protected:
    bool DoWriteString(const wxString& key, const wxString& value) override;

private:
    VConfig();

    wxString FolderOf(int kind) const;

    // Marks a change and writes it.
    bool Changed(bool done);

    wxString m_programFolder;
    wxString m_file;
    bool m_changed = false;
};

// "U|B|V|" gives U, B and V; "a||b|" gives a, an empty item and b.
wxArrayString SplitList(const wxString& text);

// A number with '.' or ',' as the decimal separator, whatever the locale;
// a text that is no number gives 0.
double ParseNumber(const wxString& text);
// The number as printf's "%*.*f" writes it in the C locale: always a '.',
// `decimals` places, padded with spaces on the left to `width` characters.
wxString FormatDecimal(double value, int decimals, int width = 0);
// The same as bytes, for writers of a million numbers.
std::string FormatDecimalText(double value, int decimals, int width = 0);

// Default station longitude: 'E' (or 'W' west of Greenwich) and the time
// zone's meridian, the offset in minutes times 0.25 degrees, "%c%3.1f".
wxString DefaultLongitude(int offsetMinutesEast);
// Default station latitude: 45 written "%+3.1f".
wxString DefaultLatitude();
