// Plain ASCII for report files.
#include "report/AsciiText.h"

namespace
{
// U+00C0 to U+00FF.
const char* const Latin1[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
    "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
    "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y",   // F0
};

// U+0100 to U+017F.
const char* const LatinExtendedA[128] = {
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",    // 100
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",    // 110
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",    // 120
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",  // 130
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",    // 140
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",  // 150
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",    // 160
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",    // 170
};

// Punctuation and signs that typing or pasting brings in.
const char* Punctuation(wxUniChar::value_type c)
{
    switch (c)
    {
    case 0x00A0:  // no-break space
        return " ";
    case 0x00B4:  // acute accent
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
        return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033:
    case 0x00AB:
    case 0x00BB:
        return "\"";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:  // minus sign
        return "-";
    case 0x2026:
        return "...";
    case 0x00B1:
        return "+/-";
    case 0x00D7:
        return "x";
    default:
        return nullptr;
    }
}

// The ASCII spelling of one character that is not ASCII, or null.
const char* Spelling(wxUniChar::value_type c)
{
    if (c >= 0xC0 && c <= 0xFF)
        return Latin1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F)
        return LatinExtendedA[c - 0x100];
    return Punctuation(c);
}
}  // namespace

bool AppendAscii(std::string& out, const wxString& text, wxUniChar* bad)
{
#if wxUSE_UNICODE_WCHAR
    // The string's own characters, without an iterator's conversions: reports
    // pass a million texts through here.
    const wxStringCharType* const begin = text.wx_str();
    const wxStringCharType* const end = begin + text.length();
    for (const wxStringCharType* p = begin; p != end; ++p)
    {
        const wxUniChar ch(*p);
#else
    for (const wxUniChar ch : text)
    {
#endif
        const wxUniChar::value_type c = ch.GetValue();
        if (c < 0x20 || c == 0x7F)
            out += ' ';
        else if (c < 0x80)
            out += static_cast<char>(c);
        else if (const char* spelling = Spelling(c))
            out += spelling;
        else
        {
            if (bad)
                *bad = ch;
            return false;
        }
    }
    return true;
}

wxString AsciiSpelling(const wxString& text)
{
    std::string out;
    for (const wxUniChar ch : text)
    {
        if (!AppendAscii(out, wxString(ch)))
            continue;
    }
    return wxString::FromAscii(out.c_str());
}

void AppendLatin1(std::string& out, const wxString& text)
{
    for (const wxUniChar ch : text)
    {
        const wxUniChar::value_type c = ch.GetValue();
        if (c < 0x20 || c == 0x7F)
            out += ' ';
        else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            out += static_cast<char>(static_cast<unsigned char>(c));
        else if (c == 0x0150 || c == 0x0151 || c == 0x0170 || c == 0x0171)
            // Ő ő Ű ű: the Hungarian letters Latin-1 has only with the umlaut.
            out += static_cast<char>(static_cast<unsigned char>(c == 0x0150 ? 0xD6 : c == 0x0151 ? 0xF6
                                                                : c == 0x0170 ? 0xDC : 0xFC));
        else
            AppendAscii(out, wxString(ch));
    }
}
