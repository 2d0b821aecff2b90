// The Users list and what adding, renaming and deleting an observer change.
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/ObserverStars.h"
#include "db/VScopeDb.h"
#include "support/NewObservation.h"
#include "support/TestEnv.h"

namespace
{
// Ends each code with a semicolon, so a whole list fits in one table cell: ABC and GHI give
// "ABC;GHI;", and an empty list gives "".
wxString Joined(const std::vector<wxString>& codes)
{
    wxString text;
    for (const wxString& code : codes)
        text += code + ";";
    return text;
}
}  // namespace

TEST(ObserverUsers, EditsOfTheUsersText)
{
    // Users holds three-character codes with no separator between them, so a code counts only
    // where it starts at offset 0, 3, 6 and so on. "ABCDEF" holds ABC and DEF; BCD can be read at
    // offset 1 but is not in the list. Adding appends at the end, while renaming keeps the place
    // of the code.
    const struct
    {
        const char* users;
        char edit;  // '+' add, '-' remove, 'r' rename
        const char* code;
        // Used by the 'r' rows alone; the other edits leave it empty.
        const char* newCode;
        const char* result;
    } cases[] = {
        {"DEFABC", 'r', "ABC", "XYZ", "DEFXYZ"},
        {"ABCDEFGHI", '-', "DEF", "", "ABCGHI"},
        {"ABCDEF", 'r', "ABC", "BCD", "BCDDEF"},  // BCD straddles two codes and is no observer
        {"ABC", '-', "ABC", "", ""},
        {"ABCDEF", '-', "BCD", "", "ABCDEF"},
        {"", '+', "XYZ", "", "XYZ"},
        {"ABC", '+', "ABC", "", "ABC"},
        {"ABC", '+', "../", "", "ABC"},
        // A rename of a code Users does not hold leaves Users alone.
        {"DEFGHI", 'r', "ABC", "XYZ", "DEFGHI"},
        {"DEFABC", 'r', "ABC", "DEF", "DEFABC"},
        // Damaged settings: slices that are no code are dropped when Users is written again.
        {"ABC../DEF", '+', "XYZ", "", "ABCDEFXYZ"},
        {"abcDE", '-', "XYZ", "", "ABC"},
        {"ABCABC", '+', "XYZ", "", "ABCXYZ"},
    };
    for (const auto& c : cases)
    {
        wxString result;
        switch (c.edit)
        {
        case '+':
            result = UsersWithAdded(c.users, c.code);
            break;
        case '-':
            result = UsersWithout(c.users, c.code);
            break;
        default:
            result = UsersWithRenamed(c.users, c.code, c.newCode);
        }
        EXPECT_EQ(result, c.result) << c.users << " " << c.edit << " " << c.code;
    }
    // A plain text search would find BCD at offset 1 as well, so the lookup has to compare whole
    // slices.
    EXPECT_TRUE(UsersContain("ABCDEF", "DEF"));
    EXPECT_FALSE(UsersContain("ABCDEF", "BCD"));
    // The text is cut into XYZ, ../ and a1b. The middle slice is no code and is dropped, and the
    // last one is upper-cased.
    EXPECT_EQ(Joined(SplitUsers("XYZ../a1b")), "XYZ;A1B;");
}

TEST(ObserverUsers, RenameChecksInTheirOrder)
{
    // Each row passes the checks before the one it is meant for. "../" has the right length and so
    // reaches the character check, and XYZ typed for NEW is well formed and free, which leaves
    // only the missing registration to refuse it.
    const struct
    {
        const char* old;
        const char* typed;
        const char* users;
        RenameVerdict verdict;
        // Filled only with the verdict Ask, and then in upper case: "bcd" typed gives BCD. It is
        // this text, not the typed one, that a rename can go on with.
        const char* code;
    } cases[] = {
        {"ABC", "ABC", "ABCDEF", RenameVerdict::Unchanged, ""},
        {"ABC", "XY", "ABCDEF", RenameVerdict::WrongLength, ""},
        {"ABC", "XYZW", "ABCDEF", RenameVerdict::WrongLength, ""},
        {"ABC", "../", "ABCDEF", RenameVerdict::BadCharacters, ""},
        // The current code typed in lower case counts as a change, and is found.
        {"ABC", "abc", "ABCDEF", RenameVerdict::AlreadyExists, ""},
        {"ABC", "def", "ABCDEF", RenameVerdict::AlreadyExists, ""},
        {"ABC", "bcd", "ABCDEF", RenameVerdict::Ask, "BCD"},
        {"ABC", "xyz", "DEFABC", RenameVerdict::Ask, "XYZ"},
        // A new observer, not yet in Users, keeps its code.
        {"NEW", "XYZ", "ABCDEF", RenameVerdict::NotRegistered, ""},
    };
    for (const auto& c : cases)
    {
        const RenameCheck check = CheckObserverRename(c.old, c.typed, c.users);
        EXPECT_EQ(check.verdict, c.verdict) << c.typed;
        EXPECT_EQ(check.code, c.code) << c.typed;
    }
    EXPECT_EQ(RenameProblem(RenameVerdict::AlreadyExists), "Initials already exist is observer list");
    EXPECT_EQ(RenameProblem(RenameVerdict::WrongLength), "Initials must be 3 character long");
    EXPECT_EQ(RenameQuestion("XYZ"), "Do You really want to change observer's initials to XYZ?");
    // An empty text means the code can be used. Lower case is no problem here, and the two faults
    // share their wording with the rename messages.
    EXPECT_TRUE(ObserverCodeProblem("xyz").empty());
    EXPECT_EQ(ObserverCodeProblem("../"), RenameProblem(RenameVerdict::BadCharacters));
    EXPECT_EQ(ObserverCodeProblem("AB"), RenameProblem(RenameVerdict::WrongLength));
}

TEST(ObserverUsers, DeletionPlanOfTheList)
{
    // The rows cover the three places a deletion can hit. Deleting DEF at 1 moves GHI up to 1, and
    // it becomes current. Deleting GHI at 2 leaves no entry 2, so the selection steps back to DEF
    // at 1. Deleting ABC at 0 while GHI is current only shifts GHI from 2 to 1.
    const struct
    {
        std::vector<wxString> listed;
        // Index into the list before the deletion; -1 stands for no selection.
        int selected;
        const char* current;
        const char* codes;
        // Index into the list after the deletion, or -1 once the list is empty, when the current
        // code is empty too.
        int selection;
        const char* newCurrent;
    } cases[] = {
        // The current observer deleted: the entry taking its place becomes current.
        {{"ABC", "DEF", "GHI"}, 1, "DEF", "ABC;GHI;", 1, "GHI"},
        {{"ABC", "DEF", "GHI"}, 2, "GHI", "ABC;DEF;", 1, "DEF"},
        {{"ABC"}, 0, "ABC", "", -1, ""},
        // Another observer deleted: the current one stays selected.
        {{"ABC", "DEF", "GHI"}, 0, "GHI", "DEF;GHI;", 1, "GHI"},
        // No selection: nothing changes.
        {{"ABC", "DEF"}, -1, "DEF", "ABC;DEF;", 1, "DEF"},
    };
    for (const auto& c : cases)
    {
        // The plan is worked out from its arguments alone, so these cases need neither settings
        // nor a database.
        const ObserverListAfterDelete after = PlanObserverDeletion(c.listed, c.selected, c.current);
        EXPECT_EQ(Joined(after.codes), c.codes) << c.selected;
        EXPECT_EQ(after.selection, c.selection) << c.selected;
        EXPECT_EQ(after.current, c.newCurrent) << c.selected;
    }
}

namespace
{
class ObserversTest : public TesselTest
{
protected:
    ObserversTest()
    {
        // The base class is constructed before this body runs and destroyed after the destructor's
        // body, so both pairs of Destroy calls happen while the test environment exists. No test
        // then works with database objects left by another one.
        ObservationDb::Destroy();
        VScopeDb::Destroy();
        SetCurrentObserver("ABC");
    }
    ~ObserversTest() override
    {
        ObservationDb::Destroy();
        VScopeDb::Destroy();
    }

    // Counts with the filter All, so the naked eye is included: an observer made by
    // MakeTwoObservers has 1 instrument. The cast to int lets the result be compared with plain
    // int literals.
    static int Instruments(const wxString& observer) { return static_cast<int>(VScopeDb::Get().List(ScopeFilter::All, observer).size()); }

    // Two observers, each with personal data, two observations and the naked eye.
    void MakeTwoObservers()
    {
        VConfig& config = VConfig::Get();
        // ABC stands second on purpose. A rename to XYZ must give "DEFXYZ", and a removal must
        // give "DEF".
        config.Write(cfg::Users, "DEFABC");
        for (const wxString code : {"ABC", "DEF"})
        {
            config.Write(cfg::UserName(code), "Name of " + code);
            config.Write(cfg::UserLongitude(code), "E19.1");
            NewObservation().Observer(code).Add();
            NewObservation().Observer(code).Add();
            // A failing ASSERT returns from this helper only, and the calling test carries on
            // after it. The macro also requires the function to return void.
            ASSERT_EQ(VScopeDb::Get().EnsureNakedEye(code), 1);
        }
    }
};
}  // namespace

TEST_F(ObserversTest, RenameMovesObservationsInstrumentsAndSettings)
{
    MakeTwoObservers();
    // The same star is marked for both observers, so the checks below can tell a move of ABC's
    // mark from a change to the star's mark for everyone.
    ASSERT_EQ(1, SetProgrammeStar(1, true, "ABC"));
    ASSERT_EQ(1, SetProgrammeStar(1, true, "DEF"));
    ASSERT_TRUE(RenameObserver("ABC", "XYZ"));
    EXPECT_TRUE(IsProgrammeStar(1, "XYZ"));
    EXPECT_FALSE(IsProgrammeStar(1, "ABC"));
    EXPECT_TRUE(IsProgrammeStar(1, "DEF"));

    VConfig& config = VConfig::Get();
    EXPECT_EQ(config.Read(cfg::Users), "DEFXYZ");
    // ABC was the current observer, set by the fixture, so the remembered last user has to follow
    // the rename.
    EXPECT_EQ(config.Read(cfg::LastUser), "XYZ");
    EXPECT_EQ(config.Read(cfg::UserName("XYZ")), "Name of ABC");
    EXPECT_EQ(config.Read(cfg::UserLongitude("XYZ")), "E19.1");
    // The settings are moved and not copied: a group left under the old code would be picked up by
    // a later observer named ABC.
    EXPECT_FALSE(config.HasGroup("User/ABC"));
    EXPECT_EQ(config.Read(cfg::UserName("DEF")), "Name of DEF");
    // The rename must leave the settings path empty, since a path left inside a user's group would
    // change where later relative keys are looked up.
    EXPECT_EQ(config.GetPath(), "");

    // The two observations and the naked eye of ABC now count for XYZ, and nothing remains under
    // ABC. DEF keeps its own two.
    EXPECT_EQ(ObservationDb::Get().Count("XYZ"), 2);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
    EXPECT_EQ(ObservationDb::Get().Count("DEF"), 2);
    EXPECT_EQ(Instruments("XYZ"), 1);
    EXPECT_EQ(Instruments("ABC"), 0);
}

TEST_F(ObserversTest, RenameRefusedChangesNothing)
{
    MakeTwoObservers();
    // Not registered, taken, not a code: nothing moves, Users stays whole.
    EXPECT_FALSE(RenameObserver("GHI", "XYZ"));
    EXPECT_FALSE(RenameObserver("ABC", "DEF"));
    EXPECT_FALSE(RenameObserver("ABC", "../"));
    // RenameObserver expects a code in its stored form and refuses lower case. Upper-casing what
    // was typed is the work of CheckObserverRename, whose code field holds the converted text.
    EXPECT_FALSE(RenameObserver("ABC", "xyz"));
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    EXPECT_EQ(VConfig::Get().Read(cfg::UserName("ABC")), "Name of ABC");
}

TEST_F(ObserversTest, RenameOntoALeftoverGroupReplacesIt)
{
    MakeTwoObservers();
    // XYZ has settings but is not in Users, so the code is free to take. The old group must give
    // way, or the stale name would show up as that of the renamed observer.
    VConfig::Get().Write(cfg::UserName("XYZ"), "stale");
    ASSERT_TRUE(RenameObserver("ABC", "XYZ"));
    EXPECT_EQ(VConfig::Get().Read(cfg::UserName("XYZ")), "Name of ABC");
}

TEST_F(ObserversTest, ADatabaseThatRefusesStrandsNothing)
{
    MakeTwoObservers();
    // The observations would move; the instruments are refused after them.
    for (const char* change : {"update", "delete"})
        GetDatabase().ExecuteUpdate(wxString::Format(
            "create trigger refuse_%s before %s on instrument begin select raise(abort, 'refused'); end", change,
            change));

    // Both calls have to report the refusal, and everything below must read as if neither had been
    // made.
    EXPECT_FALSE(RenameObserver("ABC", "XYZ"));
    EXPECT_FALSE(RemoveObserver("ABC"));

    VConfig& config = VConfig::Get();
    // Users and the personal settings live outside the database, so a rollback there does not
    // restore them. They may change only once the database has accepted the move.
    EXPECT_EQ(config.Read(cfg::Users), "DEFABC");
    EXPECT_EQ(config.Read(cfg::UserName("ABC")), "Name of ABC");
    EXPECT_FALSE(config.HasGroup("User/XYZ"));
    // Two observations under ABC and none under XYZ show that the step before the refused one was
    // taken back as well.
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    EXPECT_EQ(ObservationDb::Get().Count("XYZ"), 0);
    EXPECT_EQ(Instruments("ABC"), 1);
    EXPECT_FALSE(RenameFailedMessage("ABC").empty());
}

TEST_F(ObserversTest, RemoveTakesEverythingOfTheObserver)
{
    MakeTwoObservers();
    // Star 1 is marked for both observers, so that removing ABC can be seen to leave DEF's mark
    // alone.
    ASSERT_EQ(1, SetProgrammeStar(1, true, "ABC"));
    ASSERT_EQ(1, SetProgrammeStar(1, true, "DEF"));
    ASSERT_TRUE(RemoveObserver("ABC"));
    EXPECT_FALSE(IsProgrammeStar(1, "ABC"));
    EXPECT_TRUE(IsProgrammeStar(1, "DEF"));
    VConfig& config = VConfig::Get();
    EXPECT_EQ(config.Read(cfg::Users), "DEF");
    EXPECT_FALSE(config.HasGroup("User/ABC"));
    // Only the group of the removed code goes; the parent group User and the groups of other
    // observers stay.
    EXPECT_TRUE(config.HasGroup("User/DEF"));
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
    EXPECT_EQ(Instruments("ABC"), 0);
    EXPECT_EQ(ObservationDb::Get().Count("DEF"), 2);
    EXPECT_EQ(Instruments("DEF"), 1);

    // A text that is no code reaches neither the settings nor the database.
    config.Write("User/Keep", "yes");
    // The settings of an observer live under "User/" plus the code. With "..", that path leads out
    // of User, and with an empty code it is User itself, so deleting either group would take the
    // settings of other observers too. The Keep entry shows that nothing was deleted.
    EXPECT_FALSE(RemoveObserver(".."));
    EXPECT_FALSE(RemoveObserver(""));
    EXPECT_EQ(config.Read("User/Keep", ""), "yes");
    EXPECT_TRUE(config.HasGroup("User"));
}

TEST_F(ObserversTest, AnObserverNotAddedLeavesNothingBehind)
{
    MakeTwoObservers();
    // XYZ gets an instrument and a name but is never entered in Users, which is the state of an
    // observer whose adding was begun and not finished.
    ASSERT_EQ(VScopeDb::Get().EnsureNakedEye("XYZ"), 1);
    VConfig::Get().Write(cfg::UserName("XYZ"), "Half added");

    // Registration in Users decides what happens: XYZ is missing there, so its instrument and its
    // settings group are both removed.
    DiscardUnregisteredObserver("XYZ");
    EXPECT_EQ(Instruments("XYZ"), 0);
    EXPECT_FALSE(VConfig::Get().HasGroup("User/XYZ"));

    // Registered observers are never discarded.
    DiscardUnregisteredObserver("ABC");
    // ABC is in Users, so the same call must leave its naked eye and its settings as they were.
    EXPECT_EQ(Instruments("ABC"), 1);
    EXPECT_TRUE(VConfig::Get().HasGroup("User/ABC"));

    // Registering twice must be harmless: the first call appends XYZ, and the second finds it
    // there and leaves Users as it is.
    RegisterObserver("XYZ");
    RegisterObserver("XYZ");
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABCXYZ");
}
