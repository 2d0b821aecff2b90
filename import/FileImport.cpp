// Reading one observation file into the observation table.
#include "import/FileImport.h"

#include "app/BasePercentageReporter.h"
#include "astro/Heliocentric.h"
#include "db/CatalogueStatements.h"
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
#include <string>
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
    // The lookups are prepared once: a file over the whole catalogue names tens of thousands of stars.
    explicit StarResolver(wxSQLite3Database& db) : m_find(db) {}

    // The star's id; a new star (source "I") for an unknown name. -1 when the
    // name cannot be stored. Throws when the database fails.
    int Resolve(const wxString& name, wxArrayString& created)
    {
        const auto known = m_ids.find(name);
        if (known != m_ids.end())
            return known->second;
        VStarDb& stars = VStarDb::Get();
        VStar star = Find(name);
        if (!star.Exists())
        {
            const wxString normal = NormalizeStarName(name);
            if (!IsStorableStarName(normal))
                return -1;
            star = Find(normal);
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
    // As VStarDb::Find with FIND_ALIAS.
    VStar Find(const wxString& name) { return name.empty() ? VStar() : m_find.FindStarOrAlias(name); }

    CatalogueStatements m_find;
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> m_ids;
};

// The first and last JD of the observer's stored observations, widened by
// those the file stores. A record whose duplicate window lies outside them
// has no duplicate, so its lookup is skipped: a file of new nights, the usual
// one, is hardly looked up at all.
class StoredSpan
{
public:
    StoredSpan(wxSQLite3Database& db, const wxString& observer)
    {
        // Along the (observer, jd) index: two probes, whatever the log's size.
        const auto end = [&](const char* sql, double& jd) {
            wxSQLite3Statement st = db.PrepareStatement(sql);
            st.Bind(1, observer);
            wxSQLite3ResultSet row = st.ExecuteQuery();
            const bool found = row.NextRow();
            if (found)
                jd = row.GetDouble(0);
            return found;
        };
        m_any = end("select jd from observation where observer=?1 order by jd limit 1", m_first) &&
                end("select jd from observation where observer=?1 order by jd desc limit 1", m_last);
    }

    bool MayHoldDuplicate(const Observation& record) const
    {
        const auto [low, high] = StoredAlready::Window(record);
        return m_any && high >= m_first && low <= m_last;
    }

    void Add(double jd)
    {
        m_first = m_any ? std::min(m_first, jd) : jd;
        m_last = m_any ? std::max(m_last, jd) : jd;
        m_any = true;
    }

private:
    bool m_any = false;
    double m_first = 0;
    double m_last = 0;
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

// The last non-empty value of each datum, written when the file is done. Kept
// as UTF-8 (a file over the whole catalogue holds a few values for each of
// tens of thousands of stars).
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
    void Save(wxSQLite3Database& db) const
    {
        std::vector<const std::pair<const Key, std::string>*> data;
        data.reserve(m_values.size());
        for (const auto& entry : m_values)
            data.push_back(&entry);
        // UTF-8 bytes compare in the order of their characters.
        std::sort(data.begin(), data.end(), [](const auto* a, const auto* b) {
            return std::tie(a->first.star, a->first.type, a->first.subtype) <
                   std::tie(b->first.star, b->first.type, b->first.subtype);
        });
        StarDataBatch table(db);
        for (const auto* entry : data)
            table.Remember(entry->first.star, entry->first.type, wxString::FromUTF8(entry->first.subtype),
                           wxString::FromUTF8(entry->second));
    }

private:
    struct Key
    {
        int star;
        int type;
        std::string subtype;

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
                   std::hash<std::string>()(key.subtype);
        }
    };

    void Keep(int star, int type, const wxString& subtype, const wxString& value)
    {
        if (value.empty())
            return;
        m_key.star = star;
        m_key.type = type;
        Utf8(subtype, m_key.subtype);
        const auto found = m_values.find(m_key);
        Utf8(value, found != m_values.end() ? found->second : m_values[m_key]);
    }

    // The text's UTF-8 bytes into `bytes`, reusing its room; ASCII without the general conversion.
    static void Utf8(const wxString& text, std::string& bytes)
    {
        const wxStringCharType* chars = text.wx_str();
        const size_t length = text.length();
        bytes.resize(length);
        for (size_t i = 0; i < length; ++i)
        {
            const auto code = static_cast<unsigned long>(chars[i]);
            if (code >= 0x80)
            {
                bytes = text.utf8_string();
                return;
            }
            bytes[i] = static_cast<char>(code);
        }
    }

    Key m_key{0, 0, std::string()};  // the key looked up, kept for its room

    std::unordered_map<Key, std::string, KeyHash> m_values;
};
}  // namespace

// Where the records of one file go, inside the file's transaction.
struct FileTargets
{
    FileTargets(wxSQLite3Database& db, const wxString& code, wxArrayString& newStars)
        : observer(code), created(newStars), batch(db), storedAlready(db), stored(db, code), stars(db)
    {
    }

    const wxString& observer;
    wxArrayString& created;  // the stars the file's records created, in order
    ObservationBatch batch;
    StoredAlready storedAlready;
    StoredSpan stored;
    StarResolver stars;
    HeliocentricDates heliocentric;
    StarDataCollector starData;
};

namespace
{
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

// The checks a data line passes before it is stored: the parser's, the
// observer's and the star's, and the heliocentric date turned into a JD.
wxString ReadRecord(const wxString& line, ObservationParser& parser, FileTargets& targets)
{
    wxString error = parser.ParseData(line);
    if (error.empty() && !parser.observer.empty() && parser.observer != targets.observer)
        error = wxString::Format(_("The record is of observer %s, not of %s."), parser.observer, targets.observer);
    if (!error.empty())
        return error;
    parser.star = targets.stars.Resolve(parser.starName, targets.created);
    if (parser.star < 0)
        return wxString::Format(_("The star name '%s' cannot be stored."), parser.starName);
    return parser.heliocentric ? targets.heliocentric.ToJd(parser) : wxString();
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

    wxSQLite3Database* db = BeginFile(result);
    if (!db)
        return result;
    wxArrayString created;
    try
    {
        FileTargets targets(*db, observer, created);
        if (!StoreRecords(reader, parser, skipDuplicates, targets, result))
        {
            RollBack(*db);
            result.outcome = ImportedFile::Cancelled;
            result.problem = _("The import was cancelled while this file was read; nothing of it was "
                               "stored.");
            return result;
        }
        if (wxFileName::GetSize(path) != sizeBefore || wxFileName(path).GetModificationTime() != changedBefore)
        {
            RollBack(*db);
            result.problem = _("The file changed while it was read, so nothing of it was stored. Import it again "
                               "once the program writing it has finished.");
            result.stored = 0;
            return result;
        }
        targets.starData.Save(*db);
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

wxSQLite3Database* FileImport::BeginFile(ImportedFile& result)
{
    try
    {
        wxSQLite3Database& db = GetDatabase();
        // Takes the write lock now, waiting for another program that writes (see db::InTransaction).
        db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        return &db;
    }
    catch (const wxSQLite3Exception& e)
    {
        result.problem = wxString::Format(_("The database cannot be used: %s"), e.GetMessage());
        return nullptr;
    }
}

bool FileImport::StoreRecords(ImportLineReader& reader, ObservationParser& parser, bool skipDuplicates,
                              FileTargets& targets, ImportedFile& result)
{
    wxString line;
    wxString problem;
    while (reader.Next(line, problem))
    {
        const long number = reader.GetLineNumber();
        if (number % CheckEvery == 0)
        {
            m_progress.SetPercentage(reader.GetPercentage());
            if (m_cancelled && m_cancelled())
                return false;
        }
        if (!problem.empty())
        {
            ++result.read;
            ++result.skipped;
            result.AddError(number, problem);
            continue;
        }
        // Blank as wxString::Trim sees it: ASCII white space only.
        if (std::all_of(line.begin(), line.end(), [](wxUniChar c) { return c < 127 && wxIsspace(c); }))
            continue;
        if (!parser.IsDataLine(line))
        {
            const wxString error = parser.ParseHeader(line);
            if (!error.empty())
                result.AddError(number, error);
            continue;
        }
        ++result.read;
        const wxString error = ReadRecord(line, parser, targets);
        if (!error.empty())
        {
            ++result.skipped;
            result.AddError(number, error);
            continue;
        }
        parser.observer = targets.observer;
        parser.CleanPlaceholders();
        if (skipDuplicates && targets.stored.MayHoldDuplicate(parser) && targets.storedAlready.Has(parser))
        {
            ++result.duplicates;
            continue;
        }
        Observation& record = parser;
        targets.batch.Add(record);
        targets.stored.Add(record.jd);
        ++result.stored;
        targets.starData.Add(record);
    }
    return true;
}
