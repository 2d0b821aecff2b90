// The star data record.
#include "db/VStarData.h"

#include "db/VStarDb.h"

const VStar& VStarData::GetStar() const
{
    // Changing `star` makes the next call read again; negative numbers skip the database.
    if (m_starRead != star)
    {
        m_star = star < 0 ? VStar() : VStarDb::Get().GetById(star);
        m_starRead = star;
    }
    return m_star;
}
