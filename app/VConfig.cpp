// The configuration store: a wxFileConfig in the XDG place, and Tessel's folders.
#include "app/VConfig.h"

#include "app/ReplaceFile.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace
{
// Keeps the program's settings in one file and works out where that file and the program's folders
// are. Typed reads turn stored text into flags, numbers, texts and lists, and typed writes turn
// them back into text. A write passes through DoWriteString to Changed, which notes the change and
// calls Flush, and Flush replaces the file as a whole. m_changed links these steps: it stays set
// after a failed write, so a later Flush tries again. GetPath takes its folder from FolderOf,
// which reads the settings for the database and report folders.
const char* const AppName = "Tessel";
const char* const VendorName = "BERO";

// $VAR when set and not empty, else $HOME/fallback.
wxString XdgFolder(const char* var, const char* fallback)
{
    wxString folder;
    if (wxGetEnv(var, &folder) && !folder.empty())
        return folder;
    return wxFileName::GetHomeDir() + wxFILE_SEP_PATH + fallback;
}

wxString WithoutTrailingSeparator(wxString folder)
{
    // The length test keeps a lone "/" whole, so the root folder does not become an empty text;
    // "/home/a//" becomes "/home/a".
    while (folder.length() > 1 && wxFileName::IsPathSeparator(folder.Last()))
        folder.RemoveLast();
    return folder;
}

// The user's documents folder of the XDG user dirs, else ~/Documents
// (the toolkit answers the bare home folder when none is configured).
wxString DocumentsFolder()
{
    const wxString home = WithoutTrailingSeparator(wxFileName::GetHomeDir());
    const wxString documents = WithoutTrailingSeparator(wxStandardPaths::Get().GetDocumentsDir());
    // Both sides have lost their trailing separators, so a documents folder given as "/home/a/"
    // still equals the home "/home/a" and the result is "/home/a/Documents".
    return documents.empty() || documents == home ? home + wxFILE_SEP_PATH + "Documents" : documents;
}

}  // namespace

wxString FindResourceFolder(const wxString& programFolder, const wxString& installedFolder)
{
    wxString chosen;
    if (wxGetEnv("TESSEL_RESOURCES", &chosen) && !chosen.empty())
        return WithoutTrailingSeparator(chosen);
    const wxString inBuild = programFolder + wxFILE_SEP_PATH + "resources";
    if (wxDirExists(inBuild))
        return inBuild;
    // An installed copy keeps its data beside its own prefix, wherever that
    // was put; the prefix it was built for serves when that holds nothing.
    wxFileName beside = wxFileName::DirName(programFolder);
    // Programs in /opt/x/bin look for their data in /opt/x/share/tessel.
    beside.RemoveLastDir();
    beside.AppendDir("share");
    beside.AppendDir("tessel");
    const wxString besideFolder = WithoutTrailingSeparator(beside.GetPath());
    // The archive is tested, not just the folder, so a share/tessel without it falls through to
    // installedFolder.
    if (wxFileExists(besideFolder + wxFILE_SEP_PATH + DataArchiveName))
        return besideFolder;
    return installedFolder;
}

wxString VConfig::ConfigFileName()
{
    wxString file;
    if (wxGetEnv("TESSEL_CONFIG", &file) && !file.empty())
        return file;
    return XdgFolder("XDG_CONFIG_HOME", ".config") + wxFILE_SEP_PATH + AppName + wxFILE_SEP_PATH + AppName + ".conf";
}

VConfig::VConfig()
    : wxFileConfig(AppName, VendorName, ConfigFileName(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE)
{
    // Values stay literal texts: a "$" in a folder name expands nothing.
    SetExpandEnvVars(false);
    SetUmask(0077);
    // On a first start ~/.config/Tessel is not there yet, and every write
    // would fail without it.
    const wxString folder = wxPathOnly(ConfigFileName());
    // A bare file name in TESSEL_CONFIG has no folder part, and then there is nothing to create.
    if (!folder.empty() && !wxDirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    m_programFolder = wxPathOnly(wxStandardPaths::Get().GetExecutablePath());
    m_file = ConfigFileName();
}

VConfig::~VConfig()
{
    // The last write has to happen here: once the base destructor runs, virtual calls no longer
    // reach this class's Flush.
    Flush();
}

bool VConfig::Changed(bool done)
{
    // An earlier change that is still unwritten stays pending even when this one is refused.
    m_changed = m_changed || done;
    // False means either that the store refused the change or that the file could not be written;
    // in the second case the new value is already in memory.
    return done && Flush();
}

bool VConfig::DoWriteString(const wxString& key, const wxString& value)
{
    return Changed(wxFileConfig::DoWriteString(key, value));
}

bool VConfig::DeleteEntry(const wxString& key, bool deleteGroupIfEmpty)
{
    return Changed(wxFileConfig::DeleteEntry(key, deleteGroupIfEmpty));
}

bool VConfig::DeleteGroup(const wxString& key)
{
    return Changed(wxFileConfig::DeleteGroup(key));
}

bool VConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    return Changed(wxFileConfig::RenameGroup(oldName, newName));
}

bool VConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    return Changed(wxFileConfig::RenameEntry(oldName, newName));
}

bool VConfig::DeleteAll()
{
    // The toolkit removes the file itself.
    if (!wxFileConfig::DeleteAll())
        return false;
    // A flag left set would make the next Flush write a file again after the deletion.
    m_changed = false;
    return true;
}

bool VConfig::Flush(bool)
{
    if (!m_changed)
        return true;
    wxMemoryOutputStream out;
    Save(out, wxConvUTF8);  // the toolkit's own flag of a change is cleared here
    std::string text(out.GetSize(), '\0');
    out.CopyTo(&text[0], text.size());
    // On failure m_changed stays set. Save has already cleared the toolkit's flag, so m_changed is
    // then the only record that the file is behind.
    if (!ReplaceFileContents(m_file, text, 0600))
        return false;
    m_changed = false;
    return true;
}

namespace
{
const char* const FlagOn = "Yes";
const char* const FlagOff = "No";
}  // namespace

bool VConfig::Read(const FlagKey& key) const
{
    const wxString text = wxFileConfig::Read(key.name, key.def ? FlagOn : FlagOff);
    // The comparison is exact: a stored "yes" or an empty text is on under OffOnlyWhenNo and off
    // otherwise.
    return key.rule == FlagKey::OffOnlyWhenNo ? text != FlagOff : text == FlagOn;
}

void VConfig::Write(const FlagKey& key, bool on)
{
    wxFileConfig::Write(key.name, on ? FlagOn : FlagOff);
}

long VConfig::Read(const WholeKey& key) const
{
    wxString text;
    if (!wxFileConfig::Read(key.name, &text))
        return key.def;
    // The default serves only an absent key. A stored "12px" reads as 12, and a text with no
    // leading number as 0, which then goes through the range check.
    const long value = std::atol(text.utf8_str());
    // Both limits are themselves accepted. A value beyond them is replaced, not moved to the
    // nearer limit: with limits 1 and 10 and an outside value of 5, a stored 12 gives 5.
    if (key.range && (value < key.range->lowest || value > key.range->highest))
        return key.range->outside;
    return value;
}

void VConfig::Write(const WholeKey& key, long value)
{
    wxFileConfig::Write(key.name, wxString::Format("%ld", value));
}

double VConfig::Read(const NumberKey& key) const
{
    wxString text;
    if (!wxFileConfig::Read(key.name, &text))
        return key.def;
    return ParseNumber(text);
}

void VConfig::Write(const NumberKey& key, double value)
{
    wxFileConfig::Write(key.name, wxString::FromCDouble(value));
}

wxString VConfig::Read(const TextKey& key) const
{
    return wxFileConfig::Read(key.name, key.def);
}

void VConfig::Write(const TextKey& key, const wxString& value)
{
    wxFileConfig::Write(key.name, value);
}

wxArrayString VConfig::Read(const ListKey& key) const
{
    return SplitList(wxFileConfig::Read(key.name, key.def));
}

void VConfig::Write(const ListKey& key, const wxArrayString& items)
{
    wxString text;
    // The bar after the last item lets SplitList tell a list of one empty item, "|", from an empty
    // list. Nothing escapes a bar inside an item, so items must not hold one.
    for (const wxString& item : items)
        text << item << '|';
    wxFileConfig::Write(key.name, text);
}

wxString VConfig::FolderOf(int kind) const
{
    switch (kind)
    {
    case PATH_CWD:
        return wxGetCwd();
    case PATH_SYSTEM:
        return "/usr/lib";
    case PATH_PROGRAM:
        return m_programFolder;
    case PATH_SHARED:
    case PATH_RESOURCES:
        return FindResourceFolder(m_programFolder, TESSEL_INSTALL_DATADIR);
    case PATH_LOCALDATA:
        return XdgFolder("XDG_DATA_HOME", ".local/share") + wxFILE_SEP_PATH + AppName;
    case PATH_DATABASE:
    {
        const wxString folder = Read(cfg::DataPath);
        return folder.empty() ? FolderOf(PATH_LOCALDATA) : WithoutTrailingSeparator(folder);
    }
    case PATH_REPORT:
    {
        const wxString folder = Read(cfg::ReportPath);
        if (!folder.empty())
            return WithoutTrailingSeparator(folder);
        return DocumentsFolder() + wxFILE_SEP_PATH + AppName;
    }
    default:
        return wxEmptyString;
    }
}

wxString VConfig::GetPath(int kind, const wxString& name) const
{
    const wxString folder = FolderOf(kind);
    if (folder.empty())
        return name;
    // The root folder "/" already ends in a separator and must not get a second one.
    if (wxFileName::IsPathSeparator(folder.Last()))
        return folder + name;
    return folder + wxFILE_SEP_PATH + name;
}

wxString VConfig::GetDataArchivePath(const wxString& name) const
{
    return GetPath(PATH_SHARED, wxString(DataArchiveName) + "#zip:" + name);
}

int VConfig::ListCatalogues(wxArrayString& list) const
{
    const wxString localeFolder = GetPath(PATH_RESOURCES, "locale");
    wxArrayString files;
    if (wxDirExists(localeFolder))
        wxDir::GetAllFiles(localeFolder, &files, "*.mo");
    // The folder scan promises no order; sorting gives the same list each time.
    files.Sort();
    const wxString english = wxString("en_EN") + wxFILE_SEP_PATH + "english.mo";
    bool hasEnglish = false;
    for (const wxString& file : files)
    {
        wxFileName name(file);
        // wxstd is the toolkit's own catalogue, not a translation of this program.
        if (name.GetName() == "wxstd")
            continue;
        name.MakeRelativeTo(localeFolder);
        const wxString relative = name.GetFullPath();
        hasEnglish = hasEnglish || relative == english;
        list.Add(relative);
    }
    if (!hasEnglish)
        list.Add(english);
    // The list is added to, not cleared, so entries the caller left in it are counted too.
    return static_cast<int>(list.size());
}

wxArrayString SplitList(const wxString& text)
{
    wxArrayString items;
    size_t start = 0;
    // In "a||b|" the items end at the bars 1, 2 and 4; start then becomes 5, the length, so the
    // closing bar adds no empty item. Without a closing bar the rest of the text is the last item.
    while (start < text.length())
    {
        const size_t bar = text.find('|', start);
        if (bar == wxString::npos)
        {
            items.Add(text.Mid(start));
            break;
        }
        items.Add(text.Mid(start, bar - start));
        start = bar + 1;
    }
    return items;
}

namespace
{
locale_t CNumbers()
{
    // Created on the first call and kept for the whole run, so callers must not free it.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return cLocale;
}
}  // namespace

double ParseNumber(const wxString& text)
{
    // The number ends at a second separator of either kind, so taking the
    // first ',' as '.' and reading in the C locale reads both notations.
    std::string digits = text.utf8_string();
    const size_t comma = digits.find(',');
    // "3,5" becomes "3.5". "1.234,5" becomes "1.234.5", where reading stops at the second point
    // and gives 1.234.
    if (comma != std::string::npos)
        digits[comma] = '.';
    return strtod_l(digits.c_str(), nullptr, CNumbers());
}

std::string FormatDecimalText(double value, int decimals, int width)
{
    // uselocale switches this thread only, so no other thread sees the C locale.
    const locale_t previous = uselocale(CNumbers());
    char number[400];  // holds any double with up to a few dozen decimals
    const int length = std::snprintf(number, sizeof number, "%*.*f", width, decimals, value);
    uselocale(previous);
    // snprintf returns the length it wanted, which can exceed the buffer, so the copy stops at 399
    // characters; an error gives an empty text.
    return std::string(number, length > 0 ? std::min(static_cast<size_t>(length), sizeof number - 1) : 0);
}

wxString FormatDecimal(double value, int decimals, int width)
{
    return wxString::FromAscii(FormatDecimalText(value, decimals, width).c_str());
}

wxString DefaultLongitude(int offsetMinutesEast)
{
    // The letter carries the sign, so the number is made positive: -300 minutes gives W and 75
    // degrees, and 0 counts as E.
    return wxString::Format("%c%3.1f", offsetMinutesEast < 0 ? 'W' : 'E', std::abs(offsetMinutesEast) * 0.25);
}

wxString DefaultLatitude()
{
    return wxString::Format("%+3.1f", 45.0);
}
