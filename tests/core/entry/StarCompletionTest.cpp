// The star-name field's rules: completion while typing and the lookup when the field is left.
#include "entry/StarCompletion.h"

#include "core/db/ObservationFixture.h"
#include "core/db/StarTestSupport.h"
#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"

#include <wx/defs.h>

namespace
{
// Completes to the first name that begins with the text, ignoring case.
StarNameLookup NamesLookup(std::vector<wxString> names)
{
    // The names are captured by copy because the lookup outlives this function's parameter.
    return [names](wxString& text) {
        for (const wxString& name : names)
        {
            if (name.Upper().StartsWith(text.Upper()))
            {
                // The text is replaced on a match alone; when nothing matches, the caller keeps
                // what was typed.
                text = name;
                return true;
            }
        }
        return false;
    };
}

// The members up to the key describe the field before the keystroke, the rest what is expected
// after it. The last three are compared just for completed typing.
struct TypingCase
{
    const char* name;
    const char* text;
    // The selection runs from the first position up to, but not including, the second; both are
    // equal when nothing is selected.
    long from, to, caret;
    int key;
    StarTyping::Kind kind;
    const char* shown;
    // Where the tail added by completion begins. Typing "r" shows "R CAR" with the selection
    // starting at 1, so the next letter replaces the suggested rest.
    long selectionStart;
    bool found;
};

// With a selection, the key follows the text before it and everything behind is dropped: X over
// the blank in "R CAR" gives "RX", not "RXCAR". Without one, the key is inserted and the rest
// kept: C at position 2 of "R AR" gives "R CAR", with the tail selected from 3.
const TypingCase TypingCases[] = {
    {"completes into an empty field", "", 0, 0, 0, 'r', StarTyping::COMPLETED, "R CAR", 1, true},
    {"a blank over the selected tail", "R CAR", 1, 5, 5, ' ', StarTyping::COMPLETED, "R CAR", 2, true},
    {"a letter over the selected tail", "R CAR", 2, 5, 5, 'c', StarTyping::COMPLETED, "R CAR", 3, true},
    {"a selection drops what follows it", "R CAR", 1, 2, 2, 'X', StarTyping::COMPLETED, "RX", 2, false},
    {"typed in the middle", "R AR", 2, 2, 2, 'C', StarTyping::COMPLETED, "R CAR", 3, true},
    {"unknown names keep the caret at the end", "xy", 1, 1, 1, 'z', StarTyping::COMPLETED, "xzy", 3, false},
    {"never a filter separator", "R", 1, 1, 1, '|', StarTyping::BELL, "", 0, false},
    {"punctuation is the toolkit's", "N SGR 2012 NO", 13, 13, 13, '.', StarTyping::PASS, "", 0, false},
    {"backspace is the toolkit's", "R CAR", 1, 5, 5, WXK_BACK, StarTyping::PASS, "", 0, false},
    {"arrows are the toolkit's", "R CAR", 1, 5, 5, WXK_LEFT, StarTyping::PASS, "", 0, false},
    {"Latin-1 letters are the toolkit's", "", 0, 0, 0, 0xE9, StarTyping::PASS, "", 0, false},
};
}  // namespace

TEST(StarCompletion, TypingCompletesAndLeavesTheTailSelected)
{
    const StarNameLookup lookup = NamesLookup({"R CAR", "T CEP"});
    for (const TypingCase& c : TypingCases)
    {
        const StarTyping typing = TypeIntoStarName(c.text, c.from, c.to, c.caret, c.key, lookup);
        EXPECT_EQ(typing.kind, c.kind) << c.name;
        if (c.kind != StarTyping::COMPLETED)
            continue;
        EXPECT_EQ(typing.text, c.shown) << c.name;
        EXPECT_EQ(typing.selectionStart, c.selectionStart) << c.name;
        EXPECT_EQ(typing.found, c.found) << c.name;
    }
}

// The literal positions rely on StarNameMaxLength being 64. A full name refuses another letter at
// the end as well as in the middle, and a name of 63 takes exactly one more.
TEST(StarCompletion, AFullNameTakesNoMoreUnlessASelectionMakesRoom)
{
    const StarNameLookup nothing = NamesLookup({});
    const wxString full('A', StarNameMaxLength);
    EXPECT_EQ(TypeIntoStarName(full, 64, 64, 64, 'B', nothing).kind, StarTyping::BELL);
    EXPECT_EQ(TypeIntoStarName(full, 10, 10, 10, 'B', nothing).kind, StarTyping::BELL);
    const StarTyping last = TypeIntoStarName(full.Left(63), 63, 63, 63, 'B', nothing);
    EXPECT_EQ(last.kind, StarTyping::COMPLETED);
    EXPECT_EQ(last.text, full.Left(63) + "B");
    // Three selected letters give way to one, so the result has 62 characters.
    EXPECT_EQ(TypeIntoStarName(full, 61, 64, 64, 'B', nothing).text, full.Left(61) + "B");
}

// Forbidden characters are removed without a blank in their place, and the rest of the pasted text
// is kept.
TEST(StarCompletion, PastedTextLosesCharactersANameMayNotHold)
{
    EXPECT_EQ(StarNamePaste("R CAR"), "R CAR");
    EXPECT_EQ(StarNamePaste("R|CAR\n"), "RCAR");
}

class StarCompletionDbTest : public ObservationFixture
{
protected:
    StarCompletionDbTest()
    {
        NewStar("R CAR").Id(1).Harvard("0930-62").Auid("000-BBC-123").Type("M").Add();
        NewStar("R CAS").Id(2).Harvard("2353+50").Auid("000-BBD-456").Type("M").Add();
        NewStar("T CEP").Id(3).Harvard("2108+68").Auid("000-BCT-789").Type("M").Add();
        startest::AddAlias("HD 12345", 3);
        // The order of the two dates matters: both stars begin with R, and R CAR has to be the one
        // observed last.
        Store(Make(2, 2456000.5));
        Store(Make(1, 2456001.5));
    }
    // Discards the shared star table, so that a later test doesn't work with this one's.
    ~StarCompletionDbTest() override { VStarDb::Destroy(); }
};

TEST_F(StarCompletionDbTest, CompletesFromTheLastObservedThenTheCatalogue)
{
    const std::pair<const char*, const char*> cases[] = {
        {"r", "R CAR"},       // observed last
        {"r cas", "R CAS"},   // observed before
        {"t", "T CEP"},       // never observed: the catalogue
        {"hd 1", "HD 12345"}, // an alias is completed as itself
    };
    for (const auto& [typed, completed] : cases)
    {
        wxString text = typed;
        EXPECT_TRUE(CompleteStarName(text)) << typed;
        EXPECT_EQ(text, completed) << typed;
    }
    // A failed completion must leave the typed text untouched.
    wxString unknown = "q";
    EXPECT_FALSE(CompleteStarName(unknown));
    EXPECT_EQ(unknown, "q");
}

// The lookup normalises the typed name before searching, so "  rcar " finds R CAR. An alias is
// replaced by the star's own name here, whereas completion while typing keeps the alias.
TEST_F(StarCompletionDbTest, LeavingTheFieldFindsTheNormalisedNameOrAlias)
{
    const TypedStar rcar = LookupTypedStar("  rcar ");
    EXPECT_TRUE(rcar.found);
    EXPECT_EQ(rcar.name, "R CAR");
    EXPECT_EQ(rcar.harvard, "0930-62");
    EXPECT_EQ(rcar.auid, "000-BBC-123");

    const TypedStar alias = LookupTypedStar("hd 12345");
    EXPECT_TRUE(alias.found);
    EXPECT_EQ(alias.name, "T CEP");

    const TypedStar unknown = LookupTypedStar("zz foo");
    EXPECT_FALSE(unknown.found);
    // The name comes back normalised even though no star was found, and the two designations stay
    // empty.
    EXPECT_EQ(unknown.name, "ZZ FOO");
    EXPECT_TRUE(unknown.harvard.empty());
    EXPECT_TRUE(unknown.auid.empty());
}
