// The length limits of a typed text (the general text entry dialog).
#pragma once

#include <wx/string.h>

// A minimum of -1 means no limits; a maximum below the minimum is raised to it.
class TextLimits
{
public:
    TextLimits(int minimum, int maximum);

    bool Active() const { return m_minimum >= 0; }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    bool Allows(const wxString& text) const;
    // "Text size must be between %d and %d", translated.
    wxString Problem() const;

private:
    int m_minimum;
    int m_maximum;
};
