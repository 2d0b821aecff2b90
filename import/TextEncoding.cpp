// The text encodings an observation file may be read in.
#include "import/TextEncoding.h"

#include "db/StarListReader.h"

#include <wx/intl.h>
#include <wx/strconv.h>

namespace
{
// Turns the raw bytes of one line into text and supplies the translated names of the encodings to
// choose from. An automatic choice is settled for each line on its own, so two lines of one file
// may be decoded differently; the bytes then go to the decoder of the encoding found. The names
// must stay in enum order, because the index of a choice is used as the enum value.
const char* const Names[ENCODING_COUNT] = {wxTRANSLATE("Automatic"), wxTRANSLATE("UTF-8"),
                                           wxTRANSLATE("Latin-1 (ISO 8859-1)"),
                                           wxTRANSLATE("Windows-1250 (Central European)"),
                                           wxTRANSLATE("Windows-1252 (Western European)")};

bool IsUtf8(const std::string& bytes)
{
    // FromUTF8 returns an empty string for invalid input, so an empty line, which is valid, needs
    // the second test.
    return !wxString::FromUTF8(bytes.data(), bytes.size()).empty() || bytes.empty();
}

// One byte at a time, so that a byte the code page lacks spoils only itself.
wxString DecodeCodePage(const std::string& bytes, wxFontEncoding page)
{
    wxCSConv conv(page);
    wxString text;
    for (const char byte : bytes)
    {
        // Both code pages agree with ASCII below 0x80, so these bytes skip the converter.
        if (static_cast<unsigned char>(byte) < 0x80)
        {
            text += static_cast<wxUniChar>(static_cast<unsigned char>(byte));
            continue;
        }
        const wxString one(&byte, conv, 1);
        text += one.empty() ? wxString(wxUniChar(0xFFFD)) : one;
    }
    return text;
}
}  // namespace

wxArrayString TextEncodingNames()
{
    wxArrayString names;
    for (const char* name : Names)
        names.Add(wxGetTranslation(name));
    return names;
}

TextEncoding DetectSingleByte(const std::string& bytes)
{
    for (const char byte : bytes)
    {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == 0xF5 || c == 0xFB || c == 0xD5 || c == 0xDB)
            return ENCODING_CP1250;
    }
    return ENCODING_LATIN1;
}

wxString DecodeLine(const std::string& bytes, TextEncoding encoding)
{
    // A line of plain ASCII passes as UTF-8, so the single-byte guess is made only for lines with
    // a byte above 0x7F.
    if (encoding == ENCODING_AUTO)
        encoding = IsUtf8(bytes) ? ENCODING_UTF8 : DetectSingleByte(bytes);
    switch (encoding)
    {
    case ENCODING_CP1250:
        return DecodeCodePage(bytes, wxFONTENCODING_CP1250);
    case ENCODING_CP1252:
        return DecodeCodePage(bytes, wxFONTENCODING_CP1252);
    case ENCODING_LATIN1:
        return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    default:
        return DecodeTextLine(bytes);
    }
}
