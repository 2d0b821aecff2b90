// Observer codes: three characters A-Z or 0-9, whatever was typed or read.
#include "app/ObserverCode.h"
#include "support/TestEnv.h"

TEST(ObserverCode, OnlyThreeLettersOrDigitsMakeACode)
{
    const struct
    {
        const char* text;
        const char* code;  // NormalizeObserverCode, empty when refused
    } cases[] = {
        {"ABC", "ABC"}, {"abc", "ABC"}, {"aB9", "AB9"}, {"007", "007"}, {" xyz ", "XYZ"},
        // Path and key characters must never pass: the code becomes "User/<code>" and file names.
        {"../", ""}, {"A/B", ""}, {"A.B", ""}, {"A B", ""}, {"A-B", ""}, {"A_B", ""},
        {"AB", ""}, {"ABCD", ""}, {"", ""}, {"   ", ""},
        // Letters outside A-Z do not fold into codes.
        {"\xC3\x81" "BC", ""}, {"\xC4\xB1" "BC", ""},
    };
    for (const auto& c : cases)
    {
        const wxString text = wxString::FromUTF8(c.text);
        EXPECT_EQ(NormalizeObserverCode(text), c.code) << c.text;
        EXPECT_EQ(IsValidObserverCode(text), text == c.code && !text.empty()) << c.text;
    }
}
