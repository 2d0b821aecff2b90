// The encodings a file is read in: the choice, the automatic guess, UTF-16 without a mark.
#include "import/ImportLineReader.h"
#include "import/TextEncoding.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <wx/mstream.h>

// Decodes byte strings in a named encoding or by the automatic guess, and compares the result with
// the UTF-8 spelling beside it. The first test calls DecodeLine on single lines; the second builds
// a whole UTF-16 stream in memory and lets ImportLineReader find its byte order while it hands out
// the lines. The tests share no state, so a new case needs no more than its bytes, encoding and
// text.
TEST(TextEncodingTest, LinesReadInTheChosenEncodingAndTheAutomaticGuess)
{
    const struct
    {
        std::string bytes;
        TextEncoding encoding;
        const char* text;  // UTF-8
    } cases[] = {
        {"Gy\xF5r", ENCODING_AUTO, "Győr"},  // a Hungarian letter in Windows-1250 only
        {"\xDAj \xFBrhaj\xF3", ENCODING_AUTO, "Új űrhajó"},
        {"Gy\xF5r", ENCODING_LATIN1, "Gyõr"},
        {"Gy\xF5r", ENCODING_CP1250, "Győr"},
        {"caf\xE9 \xE0 la cr\xE8me", ENCODING_AUTO, "café à la crème"},  // the same letters in both
        {"\x8A"
         "abo",
         ENCODING_CP1250, "Šabo"},
        {"5 \x80", ENCODING_CP1252, "5 €"},
        {"5 \x81", ENCODING_CP1252, "5 \xEF\xBF\xBD"},  // a byte the code page does not define
        {"Győr", ENCODING_AUTO, "Győr"},                // valid UTF-8 stays UTF-8
        {"Győr", ENCODING_UTF8, "Győr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeLine(c.bytes, c.encoding), wxString::FromUTF8(c.text)) << c.text;
    // The list of names must be as long as ENCODING_COUNT, so an encoding added without a name
    // fails here.
    EXPECT_EQ(TextEncodingNames().size(), static_cast<size_t>(ENCODING_COUNT));
}

TEST(TextEncodingTest, Utf16WithoutAByteOrderMarkIsRead)
{
    const std::string text = "#TYPE=VISUAL\r\nR CAR,2456294.5,8.0,na,80,82,na,Gy\xC5\x91r\r\n";
    const wxString wide = wxString::FromUTF8(text);
    for (const bool little : {true, false})
    {
        std::string bytes;
        for (const wxUniChar c : wide)
        {
            const unsigned unit = c.GetValue();
            const char low = static_cast<char>(unit & 0xFF);
            // One unit per character is enough, as the text has nothing above U+FFFF. The high
            // byte is zero except for ő, U+0151, which gives low 0x51 and high 0x01.
            const char high = static_cast<char>(unit >> 8);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        wxMemoryInputStream in(bytes.data(), bytes.size());
        ImportLineReader reader(in);
        EXPECT_TRUE(reader.GetRefusal().empty());
        wxString line;
        wxString problem;
        ASSERT_TRUE(reader.Next(line, problem));
        EXPECT_EQ(line, "#TYPE=VISUAL") << little;
        ASSERT_TRUE(reader.Next(line, problem));
        EXPECT_EQ(line, wxString::FromUTF8("R CAR,2456294.5,8.0,na,80,82,na,Győr")) << little;
    }
}
