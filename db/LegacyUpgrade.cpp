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
// Renames the file to its backup name and reads the backup; false when
// there is nothing to read.
bool TakeFile(const wxString& path, wxMemDb& reader)
{
    if (!wxFileExists(path))
        return false;
    const wxString backup = LegacyBackupName(path);
    if (!wxRenameFile(path, backup, true))
    {
        wxLogMessage("  Cannot rename %s to %s.", path, backup);
        return false;
    }
    return reader.Load(backup);
}

// The common frame: title, start line, the records in one transaction with
// progress after each, the end line. `import` handles one record.
bool ImportRecords(wxMemDb& reader, BasePercentageReporter& progress, const wxString& countLine,
                   const std::function<void(wxSQLite3Database&, const std::vector<char>&)>& import)
{
    wxLogMessage(countLine, static_cast<int>(reader.Count()));
    progress.SetPercentage(0);
    const size_t count = reader.Count();
    const int done = db::InTransaction([&](wxSQLite3Database& database) {
        std::vector<char> record;
        size_t n = 0;
        for (int more = reader.ReadNext(false, record); more == 0; more = reader.ReadNext(true, record))
        {
            import(database, record);
            ++n;
            progress.SetPercentage(static_cast<int>(n * 100 / count));
        }
        return 1;
    });
    if (done < 0)
        wxLogMessage("  The database refused the records; nothing was changed.");
    progress.SetPercentage(100);
    wxLogMessage("  End upgrading.");
    return done >= 0;
}

// The observer codes of the Users setting, three characters each.
std::vector<wxString> CodesOf(const wxString& users)
{
    std::vector<wxString> codes;
    for (size_t i = 0; i + 3 <= users.length(); i += 3)
        codes.push_back(users.Mid(i, 3));
    return codes;
}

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
    files.Sort();
    const wxString obs = wxFileName(folder, code + ".obs").GetFullPath();
    if (wxFileExists(obs))
        files.Add(obs);
    return files;
}

Observation ConvertObservation(const LegacyObservation& old, const wxString& code, int star, int scope)
{
    Observation o;
    o.observer = code;
    o.status = 0;
    o.type = old.band.empty() ? OBS_VISUAL : OBS_CCD;
    o.star = star;
    o.jd = old.jd;
    o.jdPrecision = 4;
    o.SetMagnitudeText(wxString(old.magnitude).Trim().Trim(false));
    o.magnitudeError = 0;
    o.colour = ConvertLegacyBand(old.band);
    o.scope = scope;
    o.imager = -1;
    o.chart = ConvertChartId(old.chart);
    o.comparison = old.comparison.Contains(",") ? old.comparison.BeforeFirst(',') : old.comparison;
    o.check = old.comparison.Contains(",") ? old.comparison.AfterFirst(',') : wxString();
    o.group = -1;
    o.visualFlags = ConvertVisualFlags(old.visualLetters);
    o.remarks = old.remarks;
    return o;
}
}  // namespace

wxString LegacyBackupName(const wxString& path)
{
    return path + ".backup";
}

bool UpgradeLegacyStars(const wxString& folder, BasePercentageReporter& progress)
{
    if (VStarDb::Get().Count() != 0)
        return true;
    progress.SetMessage(_("Upgrading variable stars"));
    wxLogMessage("Upgrading stars.db");
    wxMemDb reader(LegacyStarRecord);
    if (!TakeFile(wxFileName(folder, "stars.db").GetFullPath(), reader))
        return true;
    int id = 0;
    return ImportRecords(reader, progress, "  Number of stars = %d",
                         [&](wxSQLite3Database& database, const std::vector<char>& record) {
                             const LegacyStar star = ReadLegacyStar(record);
                             wxSQLite3Statement st = database.PrepareStatement(
                                 "insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,?6)");
                             st.Bind(1, ++id);
                             st.Bind(2, star.name.Upper());
                             st.Bind(3, star.harvard == "9999+99" ? wxString() : star.harvard);
                             st.Bind(4, wxString());
                             st.Bind(5, star.type);
                             st.Bind(6, star.source.empty() ? wxString(starsource::User) : star.source);
                             st.ExecuteUpdate();
                         });
}

bool UpgradeLegacyCharts(const wxString& folder, BasePercentageReporter& progress)
{
    if (VStarDataDb::Get().Count() != 0)
        return true;
    progress.SetMessage(_("Upgrading variable star charts"));
    wxLogMessage("Upgrading chart.db");
    wxMemDb reader(LegacyChartRecord);
    if (!TakeFile(wxFileName(folder, "chart.db").GetFullPath(), reader))
        return true;
    std::set<wxString> handled;
    return ImportRecords(reader, progress, "  Number of charts/star data records = %d",
                         [&](wxSQLite3Database& database, const std::vector<char>& record) {
                             const LegacyChart chart = ReadLegacyChart(record);
                             const wxString name = chart.star.Upper();
                             if (chart.chart.empty() || handled.count(name))
                                 return;
                             VStar star;
                             star.name = name;
                             if (VStarDb::Get().FindId(star, FIND_ALIAS) < 0)
                                 return;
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
        if (HasRows("select count(*) from instrument where observer=?1", code))
            continue;
        progress.SetMessage(wxString::Format(_("Upgrading instruments of %s"), code));
        wxLogMessage("Upgrading scopes/instruments of %s", code);
        wxMemDb reader(LegacyScopeRecord);
        if (!TakeFile(wxFileName(folder, code + ".scope").GetFullPath(), reader))
            continue;
        int id = VScopeDb::Get().NextId();
        ok = ImportRecords(reader, progress, "  Number of instruments = %d",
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
        std::map<wxString, int> stars;
        std::map<wxString, int> scopes;
        for (const wxString& path : ObservationFilesOf(folder, code))
        {
            wxMemDb reader(LegacyObservationRecord);
            if (!TakeFile(path, reader))
                continue;
            wxLogMessage("  Number of observations = %d\n", static_cast<int>(reader.Count()));
            progress.SetPercentage(0);
            wxLogMessage("  Start collecting star and scope/instrument data.");
            std::vector<LegacyObservation> records;
            std::vector<char> record;
            for (int more = reader.ReadNext(false, record); more == 0; more = reader.ReadNext(true, record))
            {
                const LegacyObservation old = ReadLegacyObservation(record);
                records.push_back(old);
                const wxString name = old.star.Upper();
                if (!stars.count(name))
                {
                    VStar star;
                    star.name = name;
                    if (VStarDb::Get().FindId(star, FIND_ALIAS) < 0)
                    {
                        star = VStar();
                        star.name = name;
                        star.source = starsource::User;
                        VStarDb::Get().Insert(star);
                    }
                    stars[name] = star.id;
                }
                if (!old.scope.empty() && !scopes.count(old.scope))
                {
                    const VScope scope = VScopeDb::Get().FindByName(old.scope, false, code);
                    if (scope.id != -1)
                        scopes[old.scope] = scope.id;
                }
            }
            wxLogMessage("  Start upgrading observations.");
            std::vector<Observation> observations;
            for (const LegacyObservation& old : records)
            {
                const auto scope = scopes.find(old.scope);
                observations.push_back(
                    ConvertObservation(old, code, stars[old.star.Upper()], scope == scopes.end() ? 0 : scope->second));
            }
            if (!observations.empty() && ObservationDb::Get().InsertMany(observations) < 0)
            {
                wxLogMessage("  The database refused the observations; nothing was changed.");
                ok = false;
            }
            progress.SetPercentage(100);
            wxLogMessage("  End upgrading.");
        }
    }
    return ok;
}
