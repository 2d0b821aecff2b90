// A named observation filter, kept in the configuration.
#include "browse/VFilterProfile.h"

#include "browse/BrowseSettings.h"

VFilterProfile::VFilterProfile(const wxString& name)
    : m_name(name), m_filter(name.empty() ? BrowseSettings::ReadSpecialFilter() : FilterProfiles::Read(name))
{
}

bool VFilterProfile::Parse(FilterRecord& record) const
{
    if (m_filter.empty())
        return false;
    return record.Parse(m_filter);
}
