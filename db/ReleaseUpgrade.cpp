// Brings the settings and data of an older release forward, once per release change.
#include "db/ReleaseUpgrade.h"

#include "app/BasePercentageReporter.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/LegacyUpgrade.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// The position in this table is the release index that MoveReleaseSettings compares with fixed
// numbers: 10 is 2.0.1, 12 is 2.1.0, 13 is 2.1.1 and 16 is 3.0.0. Add new releases at the end;
// inserting one earlier would shift those ranges.
const char* const Releases[] = {"1.0.0", "1.0.2", "1.0.3", "1.1.0", "1.1.1", "1.1.2", "1.1.3", "1.1.4", "1.1.5",
                                "2.0.0", "2.0.1", "2.0.2", "2.1.0", "2.1.1", "2.1.2", "2.2.0", "3.0.0"};
const int ReleaseCount = sizeof Releases / sizeof Releases[0];

// The first '.' (else the first ',') becomes the locale's separator.
wxString WithSeparator(wxString value, wxUniChar separator)
{
    int at = value.Find('.');
    if (at == wxNOT_FOUND)
        at = value.Find(',');
    if (at != wxNOT_FOUND)
        value[static_cast<size_t>(at)] = separator;
    return value;
}

bool PutDatabaseBack(const wxString& copy)
{
    // The database is closed first so that its file is not replaced while this program has it
    // open. The last argument of wxCopyFile allows the existing file to be overwritten, and the
    // copy itself stays on disk.
    CloseDatabase();
    return wxCopyFile(copy, GetDatabaseFilePath(), true);
}
}  // namespace

int ReleaseIndex(const wxString& release)
{
    for (int i = ReleaseCount - 1; i >= 0; --i)
    {
        if (release == Releases[i])
            return i;
    }
    return -1;
}

wxString ReleaseText(int index)
{
    return index >= 0 && index < ReleaseCount ? wxString(Releases[index]) : wxString();
}

int PreviousRelease()
{
    const wxString previous = VConfig::Get().Read(cfg::ProgramRelease);
    // "1" stood for the releases that kept their settings in another store,
    // which this platform never had: nothing to bring forward.
    if (previous.empty() || previous == CurrentRelease || previous == "1")
        return -1;
    return ReleaseIndex(previous);
}

void RecordCurrentRelease()
{
    VConfig::Get().Write(cfg::ProgramRelease, wxString(CurrentRelease));
}

wxString DatabaseCopyPath()
{
    return GetDatabaseFilePath() + DatabaseBackup::UpgradeCopyMark + CurrentRelease;
}

wxString UpgradeCopyInProgress()
{
    return DatabaseCopyPath() + ".part";
}

bool UpgradeReleaseData(int index, BasePercentageReporter& progress)
{
    const wxString copy = DatabaseCopyPath();
    const bool hadDatabase = DatabaseExists();
    if (hadDatabase)
    {
        // Closed so that the file is not copied while this program holds it open.
        CloseDatabase();
        // The copy is made under a temporary name and renamed once whole, so
        // one found under its name is complete: it was left by an upgrade cut
        // short and holds the database as it was before, which that upgrade
        // has changed since.
        const wxString partial = UpgradeCopyInProgress();
        if (wxFileExists(copy))
            wxLogMessage("The copy %s of the database before the upgrade is kept from an earlier attempt.", copy);
        else if (!wxCopyFile(GetDatabaseFilePath(), partial, true) || !wxRenameFile(partial, copy, false))
        {
            // Reached when either the copy or the rename failed. Nothing has been imported yet and
            // the release is not recorded, so the next start tries again.
            wxRemoveFile(partial);
            wxLogMessage("Cannot copy %s to %s: the data of the older release is not upgraded.",
                         GetDatabaseFilePath(), copy);
            return false;
        }
        wxLogMessage("The database before the upgrade is kept as %s.", copy);
    }

    VConfig& config = VConfig::Get();
    const wxString dataFolder = config.GetPath(PATH_LOCALDATA, wxEmptyString);
    const wxString observerFolder = config.GetPath(PATH_DATABASE, wxEmptyString);
    const wxString users = config.Read(cfg::Users);
    // Remembered here and set again after the imports, whether they succeeded or not.
    const wxString observer = GetCurrentObserver();
    // The order matters: observation rows refer to rows of star and instrument, so the stars and
    // scopes go in before the observations. The first import that fails keeps the later ones from
    // running.
    const bool ok = UpgradeLegacyStars(dataFolder, progress) && UpgradeLegacyCharts(dataFolder, progress) &&
                    UpgradeLegacyScopes(observerFolder, users, progress) &&
                    UpgradeLegacyObservations(observerFolder, users, progress);
    SetCurrentObserver(observer);
    if (!ok)
    {
        // Without a database at the start no copy was made, so there is nothing to put back.
        if (hadDatabase && PutDatabaseBack(copy))
            wxLogMessage("The upgrade failed; the database is as it was before (%s).", copy);
        else
            wxLogMessage("The upgrade failed.");
        return false;
    }
    wxLogMessage("Upgrading observer data");
    // The settings move only after every import has succeeded, because putting the database copy
    // back would not undo changes to the settings.
    MoveReleaseSettings(index);
    RecordCurrentRelease();
    wxLogMessage("  End upgrading.");
    return true;
}

// The ranges overlap on purpose, and the blocks run in order: index 10 passes through all three,
// 13 through the last two and 16 through the last alone. The first block may write Report/Device,
// which the second then reads, so they cannot be swapped. An index below 10 changes nothing.
void MoveReleaseSettings(int index)
{
    VConfig& config = VConfig::Get();
    if (index >= 10 && index <= 12)
    {
        const char* const keys[] = {"Device", "SpecReportNumber", "SpecFormat"};
        for (const char* key : keys)
        {
            const wxString value = config.Read(TextKey{wxString("ObsReport/") + key, ""});
            // An empty old value is skipped so that it cannot blank a setting already under
            // Report.
            if (!value.empty())
                config.Write(TextKey{wxString("Report/") + key, ""}, value);
        }
        config.DeleteGroup("ObsReport");
    }
    if (index >= 10 && index <= 13)
    {
        // The one device of the releases before destinations had their own.
        const wxString device = config.Read(TextKey{"Report/Device", ""});
        if (!device.empty())
        {
            long value = 0;
            device.ToLong(&value);
            for (int destination = 4; destination >= 1; --destination)
                config.Write(cfg::ReportDevice(destination), value);
            // Removed once its number has been given to destinations 1 to 4. A repeated run then
            // finds no device here and leaves the destinations as they are.
            config.DeleteEntry("Report/Device", true);
        }
    }
    if (index >= 10 && index <= 16)
    {
        wxString language = config.Read(TextKey{cfg::LanguageFile.name, "en_EN/english.mo"});
        // Only the extension changes: "de_DE/german.lng" becomes "de_DE/german.mo". A name without
        // any dot falls back to the English file.
        language = language.Contains(".") ? language.BeforeLast('.') + ".mo" : wxString("en_EN/english.mo");
        config.Write(cfg::LanguageFile, language);

        // Formatting 1.1 gives "1.1" or "1,1", so the second character is the decimal separator of
        // the current locale.
        const wxUniChar separator = wxString::Format("%1.1f", 1.1)[1];
        const wxString users = config.Read(cfg::Users);
        // The users are stored as three-character codes with nothing between them: "ABCDEF" holds
        // "ABC" and "DEF". The bound leaves out an incomplete code at the end.
        for (size_t i = 0; i + 3 <= users.length(); i += 3)
        {
            const wxString code = users.Mid(i, 3);
            for (const TextKey& key : {cfg::UserText(code, "Longitude"), cfg::UserText(code, "Latitude")})
            {
                const wxString value = config.Read(key);
                if (!value.empty())
                    config.Write(key, WithSeparator(value, separator));
            }
        }
    }
}
