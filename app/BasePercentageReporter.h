// The progress interface of long operations (list updates, import, upgrade).
#pragma once

#include <wx/string.h>

// Holds the current message and the highest percentage reported so far.
// SetPercentage(0) starts again; a smaller value than the highest is ignored.
class BasePercentageReporter
{
public:
    virtual ~BasePercentageReporter() = default;

    virtual void SetMessage(const wxString& message) { m_message = message; }

    virtual void SetPercentage(int percentage)
    {
        if (percentage == 0 || percentage > m_percentage)
            m_percentage = percentage;
    }

    const wxString& GetMessage() const { return m_message; }
    int GetPercentage() const { return m_percentage; }

private:
    wxString m_message;
    int m_percentage = 0;
};
