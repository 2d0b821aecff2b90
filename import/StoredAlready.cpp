// Whether a record read from a file is stored already.
#include "import/StoredAlready.h"

#include "app/CurrentObserver.h"
#include "import/ObservationParser.h"

#include <cmath>

namespace
{
// Older rows may hold a NULL band and precision.
const char* const FindSql =
    "select ifnull(color,''),magnitude,fainter_flag,uncertain_flag,ifnull(visual_flags,'') from observation "
    "where observer=?1 and star=?2 and type=?3 and jd>=?4 and jd<=?5";

// Half a unit of the last of `decimals` decimals written, and a little for
// the binary fractions.
double HalfUnit(int decimals)
{
    return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// Whether a stored row is the record as a file carries it: the band of a CCD
// measurement under the name the import gives it (a visual record has none:
// "Vis" or nothing), and an uncertain visual estimate marked by the remarks
// code Z, which reads back as uncertain.
bool SameAsRecord(wxSQLite3ResultSet& row, const Observation& record)
{
    const bool fainter = row.GetInt(2) != 0;
    bool uncertain = row.GetInt(3) != 0;
    if (record.type == OBS_VISUAL && !fainter && row.GetString(4).Contains("Z"))
        uncertain = true;
    if (record.type == OBS_CCD && ImportedBandName(row.GetString(0)) != record.colour)
        return false;
    return fainter == record.fainter && uncertain == record.uncertain &&
           std::fabs(row.GetDouble(1) - record.magnitude) <= HalfUnit(record.magnitudePrecision);
}
}  // namespace

StoredAlready::StoredAlready(wxSQLite3Database& db) : m_find(db.PrepareStatement(FindSql)) {}

std::pair<double, double> StoredAlready::Window(const Observation& record)
{
    const double tolerance = HalfUnit(record.jdPrecision);
    return {record.jd - tolerance, record.jd + tolerance};
}

bool StoredAlready::Has(const Observation& record)
{
    const auto [low, high] = Window(record);
    m_find.Reset();
    m_find.Bind(1, ObserverOrCurrent(record.observer));
    m_find.Bind(2, record.star);
    m_find.Bind(3, record.type);
    m_find.Bind(4, low);
    m_find.Bind(5, high);
    bool found = false;
    {
        wxSQLite3ResultSet row = m_find.ExecuteQuery();
        while (!found && row.NextRow())
            found = SameAsRecord(row, record);
    }
    m_find.Reset();
    return found;
}
