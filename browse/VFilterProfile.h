// A named observation filter, kept in the configuration.
#pragma once

#include "browse/FilterRecord.h"

#include <wx/string.h>

// Built from a name, it reads the profile of that name; built from the empty
// name, the browser's last "Special..." filter. A missing profile reads as
// an empty filter string.
class VFilterProfile
{
public:
    VFilterProfile() = default;
    explicit VFilterProfile(const wxString& name);
    virtual ~VFilterProfile() = default;

    const wxString& GetName() const { return m_name; }
    const wxString& GetFilter() const { return m_filter; }

    // Fills the record from the filter string (with its star condition);
    // false, and the record untouched, when the string is empty. With date
    // mode 0 the caller works out the interval of the category.
    bool Parse(FilterRecord& record) const;

private:
    wxString m_name;
    wxString m_filter;
};
