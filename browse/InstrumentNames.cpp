// The names of instruments by id, each looked up once.
#include "browse/InstrumentNames.h"

#include "db/VScopeDb.h"

const wxString& InstrumentNames::Of(int id)
{
    auto found = m_names.find(id);
    if (found == m_names.end())
    {
        const VScope scope = id >= 0 ? VScopeDb::Get().GetById(id) : VScope();
        found = m_names.emplace(id, scope.id >= 0 ? scope.name : wxString()).first;
    }
    return found->second;
}
