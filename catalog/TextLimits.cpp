// The length limits of a typed text (the general text entry dialog).
#include "catalog/TextLimits.h"

#include <wx/intl.h>

#include <algorithm>

TextLimits::TextLimits(int minimum, int maximum)
    : m_minimum(minimum < 0 ? -1 : minimum), m_maximum(minimum < 0 ? -1 : std::max(minimum, maximum))
{
}

bool TextLimits::Allows(const wxString& text) const
{
    const int length = static_cast<int>(text.length());
    return !Active() || (length >= m_minimum && length <= m_maximum);
}

wxString TextLimits::Problem() const
{
    return wxString::Format(_("Text size must be between %d and %d"), m_minimum, m_maximum);
}
