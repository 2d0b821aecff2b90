// The remarks codes of a visual estimate: single capital letters stored in a fixed order.
#pragma once

#include <wx/string.h>

// Every remarks code, in the order the codes are stored.
inline constexpr char VisualFlagLetters[] = "BDIKLSUVWYZ";

// The bit of a code (any case) in a set of codes: bit i for
// VisualFlagLetters[i]; 0 for a character that is no code.
unsigned VisualFlagBit(wxUniChar letter);
// The codes in a text, as a set of bits; other characters are left out.
unsigned VisualFlagsMask(const wxString& codes);
// The letters of a set of codes in the stored order, each once, no
// separators: "BKZ" for the codes of "kzb"; empty for none.
wxString VisualFlagsText(unsigned mask);
