// Storing observations one at a time.
#include "db/ObservationBatch.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"

namespace
{
// The 26 columns in table order; ?1 to ?26 bind them in this order.
const char* const InsertSql =
    "insert into observation(id,observer,status,type,star,jd,jdprec,magnitude,mgprec,mgerror,color,transformed,"
    "differential,scope,instrument,chart,comp,comp_check,comp_mg,check_mg,airmass,`group`,visual_flags,remarks,"
    "fainter_flag,uncertain_flag) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,"
    "?21,?22,?23,?24,?25,?26)";

int FirstFreeId(wxSQLite3Database& db)
{
    // On an empty table max(id) still gives one row, holding NULL, hence the second test; the
    // first id is then 1. With a highest id of 41 the result is 42; gaps below it are not filled.
    wxSQLite3ResultSet rows = db.ExecuteQuery("select max(id) from observation");
    return (!rows.NextRow() || rows.IsNull(0)) ? 1 : rows.GetInt(0) + 1;
}
}  // namespace

// The numbers follow the column list of InsertSql, so a column added or moved there must change
// here too. Flags are stored as 1 or 0.
void BindObservation(wxSQLite3Statement& st, const Observation& o)
{
    st.Bind(1, o.id);
    db::BindText(st, 2, ObserverOrCurrent(o.observer));
    st.Bind(3, o.status);
    st.Bind(4, o.type);
    st.Bind(5, o.star);
    st.Bind(6, o.jd);
    st.Bind(7, o.jdPrecision);
    st.Bind(8, o.magnitude);
    st.Bind(9, o.magnitudePrecision);
    st.Bind(10, o.magnitudeError);
    db::BindText(st, 11, o.colour);
    st.Bind(12, o.transformed ? 1 : 0);
    // Nothing in the program sets the differential flag; the column stays 0.
    st.Bind(13, 0);
    st.Bind(14, o.scope);
    st.Bind(15, o.imager);
    db::BindText(st, 16, o.chart);
    db::BindText(st, 17, o.comparison);
    db::BindText(st, 18, o.check);
    db::BindText(st, 19, o.comparisonMagnitude);
    db::BindText(st, 20, o.checkMagnitude);
    db::BindText(st, 21, o.airmass);
    st.Bind(22, o.group);
    db::BindText(st, 23, o.visualFlags);
    db::BindText(st, 24, o.remarks);
    st.Bind(25, o.fainter ? 1 : 0);
    st.Bind(26, o.uncertain ? 1 : 0);
}

// The free id is read once, here. Rows inserted by other means while the batch is in use would
// take the numbers it is about to give.
ObservationBatch::ObservationBatch(wxSQLite3Database& db)
    : m_insert(db.PrepareStatement(InsertSql)), m_nextId(FirstFreeId(db))
{
}

int ObservationBatch::Add(Observation& observation)
{
    // The id and the resolved observer are written back to the caller's record, so it matches the
    // stored row.
    observation.id = m_nextId;
    observation.observer = ObserverOrCurrent(observation.observer);
    BindObservation(m_insert, observation);
    const int changed = m_insert.ExecuteUpdate();
    // Reset before the check, so the statement is ready for the next record even when a count of 0
    // leads to the exception.
    m_insert.Reset();
    if (changed <= 0)
        throw wxSQLite3Exception(WXSQLITE_ERROR, "the observation was not stored");
    // The counter moves on only after a stored row; a refused record leaves its number to the next
    // one.
    return m_nextId++;
}
