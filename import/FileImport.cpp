// Reading one observation file into the observation table.
#include "import/FileImport.h"

#include "app/BasePercentageReporter.h"
#include "astro/Heliocentric.h"
#include "db/Database.h"
#include "db/ObservationBatch.h"
#include "db/StarElements.h"
#include "db/VStarData.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"
#include "import/ImportLineReader.h"
#include "import/ObservationParser.h"
#include "import/StoredAlready.h"

#include <wx/filename.h>
#include <wx/hashmap.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// How often (in lines) the progress and Cancel are looked at.
const long CheckEvery = 256;

// The star of each name read, looked up once per file.
class StarResolver
{
public:
    // The star's id; a new star (source "I") for an unknown name. -1 when the
    // name cannot be stored. Throws when the database fails.
    int Resolve(const wxString& name, wxArrayString& created)
    {
        const auto known = m_ids.find(name);
        if (known != m_ids.end())
            return known->second;
        VStarDb& stars = VStarDb::Get();
        VStar star = stars.Find(name, FIND_ALIAS);
        if (!star.Exists())
        {
            const wxString normal = NormalizeStarName(name);
            if (!IsStorableStarName(normal))
                return -1;
            star = stars.Find(normal, FIND_ALIAS);
            if (!star.Exists())
            {
                star = VStar();
                star.name = normal;
                star.source = starsource::Imported;
                if (stars.Insert(star) <= 0)
                    throw wxSQLite3Exception(WXSQLITE_ERROR, "the new star was not stored");
                created.Add(normal);
            }
        }
        m_ids[name] = star.id;
        return star.id;
    }

private:
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> m_ids;
};

// The JDs of the records of a file dated in HJD, with each star's position
// looked up once.
class HeliocentricDates
{
public:
    // Turns the record's HJD into its JD; an error text when its star has no
    // position in the shipped elements.
    wxString ToJd(Observation& record)
    {
        auto known = m_positions.find(record.star);
        if (known == m_positions.end())
        {
            StarPosition position;
            const bool found = FindStarPosition(VStarDb::Get().GetById(record.star).name, position);
            known = m_positions.emplace(record.star, found ? std::optional<StarPosition>(position) : std::nullopt).first;
        }
        if (!known->second)
            return wxString::Format(_("The star '%s' has no known position, so its heliocentric date (HJD) cannot "
                                      "be turned into a Julian Date."),
                                    record.starName);
        record.jd = JdOfHeliocentric(record.jd, known->second->ra, known->second->dec);
        return wxEmptyString;
    }

private:
    std::unordered_map<int, std::optional<StarPosition>> m_positions;
};

// The last non-empty value of each datum, written when the file is done.
class StarDataCollector
{
public:
    void Add(const Observation& o)
    {
        Keep(o.star, STARDATA_CHART, wxEmptyString, o.chart);
        if (o.type == OBS_CCD)
        {
            Keep(o.star, STARDATA_CAMERA_COMP, wxEmptyString, o.comparison);
            Keep(o.star, STARDATA_CAMERA_CHECK, wxEmptyString, o.check);
            Keep(o.star, STARDATA_COMP_MAG, o.colour, o.comparisonMagnitude);
            Keep(o.star, STARDATA_CHECK_MAG, o.colour, o.checkMagnitude);
        }
        else
        {
            Keep(o.star, STARDATA_VISUAL_COMP, wxEmptyString, o.comparison);
            Keep(o.star, STARDATA_VISUAL_CHECK, wxEmptyString, o.check);
        }
    }

    // In the order of star, type and subtype.
    void Save() const
    {
        std::vector<const std::pair<const Key, wxString>*> data;
        data.reserve(m_values.size());
        for (const auto& entry : m_values)
            data.push_back(&entry);
        std::sort(data.begin(), data.end(), [](const auto* a, const auto* b) {
            return std::tie(a->first.star, a->first.type, a->first.subtype) <
                   std::tie(b->first.star, b->first.type, b->first.subtype);
        });
        VStarDataDb& table = VStarDataDb::Get();
        for (const auto* entry : data)
            table.Remember(entry->first.star, entry->first.type, entry->first.subtype, entry->second);
    }

private:
    struct Key
    {
        int star;
        int type;
        wxString subtype;

        bool operator==(const Key& other) const
        {
            return star == other.star && type == other.type && subtype == other.subtype;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const
        {
            return std::hash<long long>()((static_cast<long long>(key.star) << 8) + key.type) ^
                   (key.subtype.empty() ? 0 : wxStringHash()(key.subtype));
        }
    };

    void Keep(int star, int type, const wxString& subtype, const wxString& value)
    {
        if (!value.empty())
            m_values[Key{star, type, subtype}] = value;
    }

    std::unordered_map<Key, wxString, KeyHash> m_values;
};

void RollBack(wxSQLite3Database& db)
{
    try
    {
        if (!db.GetAutoCommit())
            db.Rollback();
    }
    catch (const wxSQLite3Exception&)
    {
    }
}
}  // namespace

FileImport::FileImport(BasePercentageReporter& progress, std::function<bool()> cancelled)
    : m_progress(progress), m_cancelled(std::move(cancelled))
{
}

ImportedFile FileImport::Run(const wxString& path, ObservationParser& parser, const wxString& observer,
                             bool skipDuplicates, TextEncoding encoding)
{
    ImportedFile result;
    result.path = path;
    result.outcome = ImportedFile::Failed;
    if (!wxFileName::FileExists(path))
    {
        result.problem = _("The file cannot be opened.");
        return result;
    }
    // A file that cannot be read is reported with the others at the end, not in a message of its own.
    wxLogNull quiet;
    wxFileInputStream in(path);
    if (!in.IsOk())
    {
        result.problem = _("The file cannot be opened.");
        return result;
    }
    // A file written to while it is read (a program still saving it) is not
    // what the observer chose: its size and time are compared at the end.
    const wxULongLong sizeBefore = wxFileName::GetSize(path);
    const wxDateTime changedBefore = wxFileName(path).GetModificationTime();
    ImportLineReader reader(in, encoding);
    if (!reader.GetRefusal().empty())
    {
        result.problem = reader.GetRefusal();
        return result;
    }
    m_progress.SetMessage(wxString::Format(_("Importing observations from file %s"), wxFileName(path).GetFullName()));
    m_progress.SetPercentage(0);

    wxSQLite3Database* db = nullptr;
    try
    {
        db = &GetDatabase();
        // Takes the write lock now, waiting for another program that writes (see db::InTransaction).
        db->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
    }
    catch (const wxSQLite3Exception& e)
    {
        result.problem = wxString::Format(_("The database cannot be used: %s"), e.GetMessage());
        return result;
    }
    wxArrayString created;
    try
    {
        ObservationBatch batch(*db);
        StoredAlready storedAlready(*db);
        StarResolver stars;
        HeliocentricDates heliocentric;
        StarDataCollector starData;
        wxString line;
        wxString problem;
        while (reader.Next(line, problem))
        {
            const long number = reader.GetLineNumber();
            if (number % CheckEvery == 0)
            {
                m_progress.SetPercentage(reader.GetPercentage());
                if (m_cancelled && m_cancelled())
                {
                    RollBack(*db);
                    result.outcome = ImportedFile::Cancelled;
                    result.problem = _("The import was cancelled while this file was read; nothing of it was "
                                       "stored.");
                    return result;
                }
            }
            if (!problem.empty())
            {
                ++result.read;
                ++result.skipped;
                result.AddError(number, problem);
                continue;
            }
            if (wxString(line).Trim(true).empty())
                continue;
            if (!parser.IsDataLine(line))
            {
                const wxString error = parser.ParseHeader(line);
                if (!error.empty())
                    result.AddError(number, error);
                continue;
            }
            ++result.read;
            wxString error = parser.ParseData(line);
            if (error.empty() && !parser.observer.empty() && parser.observer != observer)
                error = wxString::Format(_("The record is of observer %s, not of %s."), parser.observer, observer);
            if (error.empty())
            {
                parser.star = stars.Resolve(parser.starName, created);
                if (parser.star < 0)
                    error = wxString::Format(_("The star name '%s' cannot be stored."), parser.starName);
                else if (parser.heliocentric)
                    error = heliocentric.ToJd(parser);
            }
            if (!error.empty())
            {
                ++result.skipped;
                result.AddError(number, error);
                continue;
            }
            parser.observer = observer;
            parser.CleanPlaceholders();
            if (skipDuplicates && storedAlready.Has(parser))
            {
                ++result.duplicates;
                continue;
            }
            Observation& record = parser;
            batch.Add(record);
            ++result.stored;
            starData.Add(record);
        }
        if (wxFileName::GetSize(path) != sizeBefore || wxFileName(path).GetModificationTime() != changedBefore)
        {
            RollBack(*db);
            result.problem = _("The file changed while it was read, so nothing of it was stored. Import it again "
                               "once the program writing it has finished.");
            result.stored = 0;
            return result;
        }
        starData.Save();
        db->Commit();
    }
    catch (const wxSQLite3Exception& e)
    {
        RollBack(*db);
        result.problem = wxString::Format(_("The observations could not be stored (%s); nothing of this file was "
                                            "stored."),
                                          e.GetMessage());
        result.stored = 0;
        return result;
    }
    m_newStars.insert(m_newStars.end(), created.begin(), created.end());
    result.outcome = ImportedFile::Imported;
    m_progress.SetPercentage(100);
    return result;
}
