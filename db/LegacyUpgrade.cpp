// Brings the flat files of the releases before the database into the tables.
#include "db/LegacyUpgrade.h"

#include "app/BasePercentageReporter.h"
#include "db/Database.h"
#include "db/LegacyRecords.h"
#include "db/Observation.h"
#include "db/ObservationDb.h"
#include "db/VScope.h"
#include "db/VScopeDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "db/wxMemDb.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <map>
#include <set>

namespace
{
// Reads the file; false when there is nothing to read.
bool ReadFile(const wxString& path, wxMemDb& reader)
{
    // The existence test comes first, so Load is not tried on a missing file.
    return wxFileExists(path) && reader.Load(path);
}

// Renames a file whose rows are stored to its backup name. Only then: a run
// killed before its commit leaves the file under its own name to be read
// again at the next start, while the table is still empty.
void KeepAsBackup(const wxString& path)
{
    const wxString backup = LegacyBackupName(path);
    // The last argument lets the rename replace an older backup. A failure is only logged, since
    // the rows are stored by now and the upgrade itself has succeeded.
    if (!wxRenameFile(path, backup, true))
        wxLogMessage("  Cannot rename %s to %s.", path, backup);
}

// The common frame: the file read (true when there is none), start line,
// the records in one transaction with progress after each, the end line, the
// file kept as a backup once its records are stored. `import` handles one record.
bool ImportRecords(const wxString& path, wxMemDb& reader, BasePercentageReporter& progress,
                   const wxString& countLine,
                   const std::function<void(wxSQLite3Database&, const std::vector<char>&)>& import)
{
    if (!ReadFile(path, reader))
        return true;
    // countLine is itself the format string, so it must hold exactly one %d for the record count.
    wxLogMessage(countLine, static_cast<int>(reader.Count()));
    progress.SetPercentage(0);
    const size_t count = reader.Count();
    // The callback returns 1 for success; a negative result of InTransaction means the rows were
    // refused, and the file then keeps its name for another try.
    const int done = db::InTransaction([&](wxSQLite3Database& database) {
        std::vector<char> record;
        size_t n = 0;
        // ReadNext(false) fetches the first record and ReadNext(true) the following ones; 0 means
        // that a record was read. The divisor below is the record count, used only inside the
        // loop, after a record has been read.
        for (int more = reader.ReadNext(false, record); more == 0; more = reader.ReadNext(true, record))
        {
            import(database, record);
            ++n;
            // Multiplied before dividing, as these are integers: record 50 of 200 gives 5000 / 200
            // = 25 percent.
            progress.SetPercentage(static_cast<int>(n * 100 / count));
        }
        return 1;
    });
    if (done < 0)
        wxLogMessage("  The database refused the records; nothing was changed.");
    else
        KeepAsBackup(path);
    progress.SetPercentage(100);
    wxLogMessage("  End upgrading.");
    return done >= 0;
}

// The observer codes of the Users setting, three characters each.
std::vector<wxString> CodesOf(const wxString& users)
{
    std::vector<wxString> codes;
    // Steps by whole codes, so one or two characters left over at the end are dropped: "ABCXYZQ"
    // gives "ABC" and "XYZ". An empty setting gives no codes, and the callers' loops then do
    // nothing.
    for (size_t i = 0; i + 3 <= users.length(); i += 3)
        codes.push_back(users.Mid(i, 3));
    return codes;
}

// Tells whether an observer is already upgraded. The statement must have one parameter, the
// observer code, and give a count; without a value the fallback 0 reads as no rows.
bool HasRows(const char* sql, const wxString& code)
{
    return db::ScalarOr(sql, [&](wxSQLite3Statement& st) { st.Bind(1, code); }, 0) != 0;
}

// The observer's observation files: every <code>*.arch, then <code>.obs.
wxArrayString ObservationFilesOf(const wxString& folder, const wxString& code)
{
    wxArrayString files;
    if (wxDir::Exists(folder))
        wxDir::GetAllFiles(folder, &files, code + "*.arch", wxDIR_FILES);
    // The directory listing comes in no promised order, so the archives are sorted by name. The
    // .obs file is added after the sort to stay last.
    files.Sort();
    const wxString obs = wxFileName(folder, code + ".obs").GetFullPath();
    if (wxFileExists(obs))
        files.Add(obs);
    return files;
}

// Builds the new record from the old texts; star and scope are ids the caller has already looked
// up, because the old file knows both only by name.
Observation ConvertObservation(const LegacyObservation& old, const wxString& code, int star, int scope)
{
    Observation o;
    o.observer = code;
    o.status = 0;
    o.type = old.band.empty() ? OBS_VISUAL : OBS_CCD;
    o.star = star;
    o.jd = old.jd;
    o.jdPrecision = 4;
    // Trim changes the string in place, so a copy of the const record's text is trimmed. The call
    // also sets the precision and the fainter and uncertain flags.
    o.SetMagnitudeText(wxString(old.magnitude).Trim().Trim(false));
    o.magnitudeError = 0;
    o.colour = ConvertLegacyBand(old.band);
    o.scope = scope;
    o.imager = -1;
    o.chart = ConvertChartId(old.chart);
    // One old field held both stars: "98,105" becomes comparison "98" and check "105". The split
    // is at the first comma, so further commas stay in the check text.
    o.comparison = old.comparison.Contains(",") ? old.comparison.BeforeFirst(',') : old.comparison;
    o.check = old.comparison.Contains(",") ? old.comparison.AfterFirst(',') : wxString();
    o.group = -1;
    o.visualFlags = ConvertVisualFlags(old.visualLetters);
    o.remarks = old.remarks;
    return o;
}
// Reads the file's records, noting the id of each star and instrument they
// name; a star the catalogue does not know is stored as the user's.
std::vector<LegacyObservation> CollectRecords(wxMemDb& reader, const wxString& code, std::map<wxString, int>& stars,
                                              std::map<wxString, int>& scopes)
{
    // The records are returned only after the whole file has been read, so every star name in them
    // has its id before the caller converts the first one. Both maps belong to the caller and
    // carry over from file to file, which spares looking up a known name again.
    std::vector<LegacyObservation> records;
    std::vector<char> record;
    for (int more = reader.ReadNext(false, record); more == 0; more = reader.ReadNext(true, record))
    {
        const LegacyObservation old = ReadLegacyObservation(record);
        records.push_back(old);
        // The map is keyed by the upper-case name; the caller must look up with Upper() as well.
        const wxString name = old.star.Upper();
        if (!stars.count(name))
        {
            VStar star;
            star.name = name;
            if (VStarDb::Get().FindId(star, FIND_ALIAS) < 0)
            {
                // Starts again from an empty record, so that nothing the failed lookup may have
                // left behind is stored with the new star.
                star = VStar();
                star.name = name;
                star.source = starsource::User;
                // Throwing leaves the callback of the surrounding transaction before it can return
                // its success value. The line after this block relies on Insert having put the new
                // id into the star.
                if (VStarDb::Get().Insert(star) <= 0)
                    throw wxSQLite3Exception(WXSQLITE_ERROR, "the star was not stored");
            }
            stars[name] = star.id;
        }
        if (!old.scope.empty() && !scopes.count(old.scope))
        {
            const VScope scope = VScopeDb::Get().FindByName(old.scope, false, code);
            // An instrument that is not found gets no entry, which the caller detects with find();
            // its name is looked up again at the next record that uses it.
            if (scope.id != -1)
                scopes[old.scope] = scope.id;
        }
    }
    return records;
}
}  // namespace

wxString LegacyBackupName(const wxString& path)
{
    // The suffix goes after the old extension, so "ABC1.arch" becomes "ABC1.arch.backup" and no
    // longer matches the search for "*.arch".
    return path + ".backup";
}

bool UpgradeLegacyStars(const wxString& folder, BasePercentageReporter& progress)
{
    // Stars have to be upgraded before the observations: those add unknown stars to this table,
    // and a single row there makes this test skip stars.db. The charts need the stars too, since
    // they find them by name.
    if (VStarDb::Get().Count() != 0)
        return true;
    progress.SetMessage(_("Upgrading variable stars"));
    wxLogMessage("Upgrading stars.db");
    wxMemDb reader(LegacyStarRecord);
    const wxString path = wxFileName(folder, "stars.db").GetFullPath();
    // Kept outside the callback, which runs once per record. Counting from 1 cannot clash with
    // stored ids, because the table was found empty above.
    int id = 0;
    return ImportRecords(path, reader, progress, "  Number of stars = %d",
                         [&](wxSQLite3Database& database, const std::vector<char>& record) {
                             const LegacyStar old = ReadLegacyStar(record);
                             VStar star;
                             star.id = ++id;
                             star.name = old.name.Upper();
                             // An empty designation lets GetHarvardOrAuid fall back to the AUID.
                             star.harvard = old.harvard == "9999+99" ? wxString() : old.harvard;
                             star.type = old.type;
                             star.source = old.source;
                             VStarDb::InsertRow(database, star);
                         });
}

bool UpgradeLegacyCharts(const wxString& folder, BasePercentageReporter& progress)
{
    if (VStarDataDb::Get().Count() != 0)
        return true;
    progress.SetMessage(_("Upgrading variable star charts"));
    wxLogMessage("Upgrading chart.db");
    wxMemDb reader(LegacyChartRecord);
    const wxString path = wxFileName(folder, "chart.db").GetFullPath();
    // Names whose chart is stored. A name is added only after its insert, so an empty chart does
    // not use up the star's turn and a later record can still supply one.
    std::set<wxString> handled;
    return ImportRecords(path, reader, progress, "  Number of charts/star data records = %d",
                         [&](wxSQLite3Database& database, const std::vector<char>& record) {
                             const LegacyChart chart = ReadLegacyChart(record);
                             const wxString name = chart.star.Upper();
                             if (chart.chart.empty() || handled.count(name))
                                 return;
                             VStar star;
                             star.name = name;
                             // A star the catalogue does not know is passed over here, while the
                             // upgrade of the observations adds it.
                             if (VStarDb::Get().FindId(star, FIND_ALIAS) < 0)
                                 return;
                             // The statement names no columns, so the four values must match the
                             // number and order of the columns of stardata.
                             wxSQLite3Statement st =
                                 database.PrepareStatement("insert into stardata values(?1,?2,?3,?4)");
                             st.Bind(1, star.id);
                             st.Bind(2, 0);
                             st.Bind(3, wxString());
                             st.Bind(4, ConvertChartId(chart.chart));
                             st.ExecuteUpdate();
                             handled.insert(name);
                         });
}

bool UpgradeLegacyScopes(const wxString& folder, const wxString& users, BasePercentageReporter& progress)
{
    bool ok = true;
    for (const wxString& code : CodesOf(users))
    {
        // Decided for each observer separately, so a code added to the setting later is still
        // upgraded while the others are skipped.
        if (HasRows("select count(*) from instrument where observer=?1", code))
            continue;
        progress.SetMessage(wxString::Format(_("Upgrading instruments of %s"), code));
        wxLogMessage("Upgrading scopes/instruments of %s", code);
        wxMemDb reader(LegacyScopeRecord);
        const wxString path = wxFileName(folder, code + ".scope").GetFullPath();
        // Asked once per observer, before the transaction; the callback then counts on by itself
        // for each instrument.
        int id = VScopeDb::Get().NextId();
        // The import stands left of the && so that it runs even after an earlier observer failed;
        // the other way round, the first failure would skip the remaining imports.
        ok = ImportRecords(path, reader, progress, "  Number of instruments = %d",
                           [&](wxSQLite3Database& database, const std::vector<char>& record) {
                               const LegacyScope scope = ReadLegacyScope(record);
                               const bool nakedEye = scope.name == VScope::NakedEyeName();
                               wxSQLite3Statement st = database.PrepareStatement(
                                   "insert into instrument(id,observer,name,type,status,parameter,product) "
                                   "values(?1,?2,?3,?4,?5,?6,?7)");
                               st.Bind(1, id++);
                               st.Bind(2, code);
                               st.Bind(3, scope.name);
                               st.Bind(4, nakedEye ? 0 : scope.type);
                               // The condition reads as (nakedEye or status 1) ? 1 : 0. The naked
                               // eye is therefore stored with status 1 and type 0 whatever the
                               // file says, and a status other than 1 becomes 0 for the rest.
                               st.Bind(5, nakedEye || scope.status == 1 ? 1 : 0);
                               st.Bind(6, scope.parameter);
                               st.Bind(7, wxString());
                               st.ExecuteUpdate();
                           }) &&
             ok;
    }
    return ok;
}

bool UpgradeLegacyObservations(const wxString& folder, const wxString& users, BasePercentageReporter& progress)
{
    bool ok = true;
    for (const wxString& code : CodesOf(users))
    {
        if (HasRows("select count(*) from observation where observer=?1", code))
            continue;
        progress.SetMessage(wxString::Format(_("Upgrading observations of %s"), code));
        wxLogMessage("Upgrading observations of %s", code);
        // All files of the observer are one transaction: the observer's
        // observations are the sign that the files are in, so a run stopped
        // between two files must leave none of them.
        wxArrayString read;
        // The callback leaves its database argument unused: the inserts go through VStarDb and
        // ObservationDb, which must work on the connection of this transaction for the rollback to
        // cover them.
        const int stored = db::InTransaction([&](wxSQLite3Database&) {
            std::map<wxString, int> stars;
            std::map<wxString, int> scopes;
            for (const wxString& path : ObservationFilesOf(folder, code))
            {
                wxMemDb reader(LegacyObservationRecord);
                // A file that cannot be read is passed over and not noted in the list, so it keeps
                // its name.
                if (!ReadFile(path, reader))
                    continue;
                read.Add(path);
                wxLogMessage("  Number of observations = %d\n", static_cast<int>(reader.Count()));
                progress.SetPercentage(0);
                wxLogMessage("  Start collecting star and scope/instrument data.");
                const std::vector<LegacyObservation> records = CollectRecords(reader, code, stars, scopes);
                wxLogMessage("  Start upgrading observations.");
                std::vector<Observation> observations;
                for (const LegacyObservation& old : records)
                {
                    const auto scope = scopes.find(old.scope);
                    // CollectRecords has entered every star of these records, so the index
                    // operator finds an entry and does not create one with id 0.
                    observations.push_back(ConvertObservation(old, code, stars[old.star.Upper()],
                                                              scope == scopes.end() ? 0 : scope->second));
                }
                // A file without records is no failure, so InsertMany is not asked. A refusal ends
                // the loop over the files with -1, and the files before it are not kept either.
                if (!observations.empty() && ObservationDb::Get().InsertMany(observations) < 0)
                    return -1;
                progress.SetPercentage(100);
            }
            return 1;
        });
        if (stored < 0)
        {
            wxLogMessage("  The database refused the observations; nothing was changed.");
            ok = false;
        }
        else
        {
            // Renaming waits until the transaction is over, since a rename could not be rolled
            // back with the rows. An observer without files has an empty list here and still
            // counts as a success.
            for (const wxString& path : read)
                KeepAsBackup(path);
        }
        wxLogMessage("  End upgrading.");
    }
    return ok;
}
