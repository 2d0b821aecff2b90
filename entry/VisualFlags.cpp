// The remarks codes of a visual estimate.
#include "entry/VisualFlags.h"

#include <wx/crt.h>

// The position in the table gives the bit: 'k' becomes 'K' at index 3, so the result is 8.
unsigned VisualFlagBit(wxUniChar letter)
{
    const wxUniChar upper = wxToupper(letter.GetValue());
    for (size_t i = 0; VisualFlagLetters[i] != '\0'; ++i)
    {
        if (upper == VisualFlagLetters[i])
            return 1u << i;
    }
    return 0;
}

// Repeated codes merge: "kzbk" gives 8 | 1024 | 1 = 1033, which VisualFlagsText turns into "BKZ".
unsigned VisualFlagsMask(const wxString& codes)
{
    unsigned mask = 0;
    for (wxUniChar c : codes)
        mask |= VisualFlagBit(c);
    return mask;
}

wxString VisualFlagsText(unsigned mask)
{
    wxString text;
    for (size_t i = 0; VisualFlagLetters[i] != '\0'; ++i)
    {
        if (mask & (1u << i))
            text += VisualFlagLetters[i];
    }
    return text;
}
