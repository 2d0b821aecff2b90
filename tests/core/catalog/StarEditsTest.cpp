// Adding, changing and deleting the observer's stars: renames onto other stars keep every observation.
#include "catalog/StarEdits.h"
#include "db/VStarDb.h"
#include "core/db/StarTestSupport.h"
#include "support/TestEnv.h"

using namespace startest;

namespace
{
class StarEditsTest : public TesselTest
{
protected:
    // Runs before each test, so the numbers below depend on it: three stars, the next free id 4,
    // two observations of star 2 and one of star 1. Star 2 also has an alias and a data row, which
    // a merge has to carry along. Star 3 belongs to the user and has no observations.
    void SetUp() override
    {
        NewStar("R CAR").Id(1).Type("M").Add();
        NewStar("MY STAR").Id(2).Type("?").Source("U").Add();
        NewStar("OTHER STAR").Id(3).Type("EA").Source("U").Add();
        AddAlias("ETA ARG", 1);
        AddAlias("MY ALIAS", 2);
        NewObservation(2).Id(10).Magnitude(8.1).Add();
        NewObservation(2).Id(11).Magnitude(8.1).Add();
        NewObservation(1).Id(12).Magnitude(8.1).Add();
        AddStarData(2, 0, "", "X27");
    }

    // Counts straight in the table, so the result does not depend on the code that moves the
    // observations.
    static long long ObservationsOf(int star)
    {
        return Scalar(wxString::Format("select count(*) from observation where star=%d", star));
    }
};
}  // namespace

TEST_F(StarEditsTest, OnlyTheUsersStarsWithoutObservationsMayBeDeleted)
{
    VStarDb& stars = VStarDb::Get();
    // Star 1 has an observation as well, but whose star it is gets checked first.
    EXPECT_EQ(CheckStarDelete(stars.GetById(1)), StarDeleteCheck::NotUsers);
    EXPECT_EQ(CheckStarDelete(stars.GetById(2)), StarDeleteCheck::HasObservations);
    EXPECT_EQ(CheckStarDelete(stars.GetById(3)), StarDeleteCheck::Ok);
    // Looking up an unknown id gives a star that does not exist, and the check has to recognise it
    // instead of calling it deletable.
    EXPECT_EQ(CheckStarDelete(stars.GetById(99)), StarDeleteCheck::Missing);
    // A star an import made is the observer's to complete, and to delete.
    NewStar("IMPORTED").Id(4).Source("I").Add();
    EXPECT_EQ(CheckStarDelete(stars.GetById(4)), StarDeleteCheck::Ok);
    NewObservation(4).Id(13).Magnitude(8.1).Add();
    EXPECT_EQ(CheckStarDelete(stars.GetById(4)), StarDeleteCheck::HasObservations);
}

TEST_F(StarEditsTest, CompletingAnImportedStarMakesItTheUsers)
{
    // The import's closing message asks for this; a star left "I" stays out
    // of the browser's default list and of the month's reports.
    NewStar("N CYG 1975").Id(4).Source("I").Add();
    const VStar imported = VStarDb::Get().GetById(4);
    EXPECT_TRUE(IsUserStar(imported));
    // Starts from the stored fields and changes only one, as a dialog filled from the star would.
    StarFields fields = FieldsOf(imported);
    fields.type = "NA";
    // The plan only decides what to do; applying it writes to the database and returns the id of
    // the star that remains. The source turns from "I" to "U" along the way, though no field asks
    // for it.
    EXPECT_EQ(ApplyStarModification(PlanStarModification(imported, fields)), 4);
    const VStar completed = VStarDb::Get().GetById(4);
    EXPECT_EQ(completed.type, "NA");
    EXPECT_EQ(completed.source, "U");
}

TEST_F(StarEditsTest, ANewStarIsTheUsersAndANameInUseAddsNoSecondStar)
{
    // The designations are already in their stored form, since AddUserStar takes fields that have
    // passed the checks.
    const StarAddition added = AddUserStar({"NEW STAR", "1234+56", "000-BBC-123", "M"});
    EXPECT_FALSE(added.existed);
    ASSERT_EQ(added.star.id, 4);
    const VStar stored = VStarDb::Get().GetById(4);
    EXPECT_EQ(stored.name, "NEW STAR");
    EXPECT_EQ(stored.harvard, "1234+56");
    EXPECT_EQ(stored.auid, "000-BBC-123");
    EXPECT_EQ(stored.source, "U");

    // One is the name of star 1 and the other its alias. Either way the existing star is returned,
    // so the caller can go on with id 1.
    for (const char* name : {"R CAR", "ETA ARG"})
    {
        const StarAddition found = AddUserStar({name, "", "", "?"});
        EXPECT_TRUE(found.existed) << name;
        EXPECT_EQ(found.star.id, 1) << name;
    }
    // The three stars of the fixture and NEW STAR; the two repeated names added nothing.
    EXPECT_EQ(VStarDb::Get().Count(), 4);
}

TEST_F(StarEditsTest, OnlyChangedFieldsAreWritten)
{
    const VStar edited = VStarDb::Get().GetById(2);
    // Fields equal to the stored ones make a plan with nothing to write.
    EXPECT_EQ(PlanStarModification(edited, FieldsOf(edited)).kind, StarModification::Unchanged);

    StarFields fields = FieldsOf(edited);
    fields.harvard = "1234+56";
    const StarModification plan = PlanStarModification(edited, fields);
    EXPECT_EQ(plan.kind, StarModification::Update);
    EXPECT_EQ(ApplyStarModification(plan), 2);
    EXPECT_EQ(VStarDb::Get().GetById(2).harvard, "1234+56");
}

TEST_F(StarEditsTest, RenamingOntoAnotherStarMovesObservationsDataAndAliases)
{
    // Observations of the edited star used to point at a deleted star and vanish.
    const VStar edited = VStarDb::Get().GetById(2);
    // The name belongs to star 3, so the edit of star 2 becomes a merge of the two.
    StarFields fields{"OTHER STAR", "1234+56", "000-BBC-123", "SRB"};
    const StarModification plan = PlanStarModification(edited, fields);
    ASSERT_EQ(plan.kind, StarModification::Overwrite);
    // The id returned is that of the star renamed onto and not the edited one, so a caller must go
    // on with this id: star 2 is gone afterwards.
    EXPECT_EQ(ApplyStarModification(plan), 3);

    EXPECT_FALSE(VStarDb::Get().GetById(2).Exists());
    const VStar kept = VStarDb::Get().GetById(3);
    EXPECT_EQ(kept.name, "OTHER STAR");
    // The entered fields win over those star 3 had before, so its type goes from EA to SRB.
    EXPECT_EQ(kept.harvard, "1234+56");
    EXPECT_EQ(kept.type, "SRB");
    EXPECT_EQ(kept.source, "U");
    // Star 3 had no observations of its own, so both of these came from star 2. The alias and the
    // data row checked next have to make the same move, as they refer to the star by id as well.
    EXPECT_EQ(ObservationsOf(3), 2);
    EXPECT_EQ(VStarDb::Get().Find("MY ALIAS", FIND_ALIAS).id, 3);
    EXPECT_EQ(Scalar("select count(*) from stardata where id=3"), 1);
    EXPECT_EQ(Orphans(), 0);
}

TEST_F(StarEditsTest, RenamingOntoAnAliasMergesIntoItsStar)
{
    const VStar edited = VStarDb::Get().GetById(2);
    // Names and aliases are both searched, so an alias of star 1 leads to star 1 just as its name
    // would.
    const StarModification plan = PlanStarModification(edited, {"ETA ARG", "", "", "M"});
    ASSERT_EQ(plan.kind, StarModification::Overwrite);
    EXPECT_EQ(ApplyStarModification(plan), 1);
    // Two observations moved from star 2 join the one star 1 already had.
    EXPECT_EQ(ObservationsOf(1), 3);
    EXPECT_EQ(VStarDb::Get().Find("ETA ARG").id, 1);
    EXPECT_EQ(Orphans(), 0);
}

TEST_F(StarEditsTest, RenamingToItsOwnAliasIsAPlainRename)
{
    const VStar edited = VStarDb::Get().GetById(2);
    // The alias found belongs to the edited star itself, so there is no second star to merge with,
    // and the id and the observations stay in place.
    const StarModification plan = PlanStarModification(edited, {"MY ALIAS", "", "", "?"});
    ASSERT_EQ(plan.kind, StarModification::Update);
    EXPECT_EQ(ApplyStarModification(plan), 2);
    EXPECT_EQ(VStarDb::Get().GetById(2).name, "MY ALIAS");
    EXPECT_EQ(ObservationsOf(2), 2);

    // A name that no star uses, as name or alias, is a plain rename as well.
    const StarModification fresh = PlanStarModification(VStarDb::Get().GetById(3), {"FRESH NAME", "", "", "EA"});
    ASSERT_EQ(fresh.kind, StarModification::Update);
    EXPECT_EQ(ApplyStarModification(fresh), 3);
    EXPECT_EQ(VStarDb::Get().GetById(3).name, "FRESH NAME");
}

TEST_F(StarEditsTest, AFailedOverwriteChangesNothing)
{
    const VStar edited = VStarDb::Get().GetById(2);
    StarModification plan = PlanStarModification(edited, {"OTHER STAR", "", "", "M"});
    // Changing the target after planning stands for a star deleted between the two steps. Applying
    // must notice it and return -1.
    plan.star.id = 99;  // the other star went meanwhile
    EXPECT_EQ(ApplyStarModification(plan), -1);
    EXPECT_EQ(VStarDb::Get().GetById(2).name, "MY STAR");
    // The observations still belong to star 2. Moving them to id 99 would leave them without a
    // star.
    EXPECT_EQ(ObservationsOf(2), 2);
    EXPECT_EQ(VStarDb::Get().Count(), 3);
}

TEST(StarEditsRulesTest, AStarCancelledInTheDialogKeepsOnlyItsNameAndType)
{
    // The flag says whether the dialog was confirmed. If it was not, the designations typed there
    // are dropped, but the name and the type stay, so the star can still be added.
    const StarFields dialog{"NEW STAR", "1234+56", "", "?"};
    const StarFields entered = UnknownStarFields(dialog, true);
    EXPECT_EQ(entered.harvard, "1234+56");
    EXPECT_TRUE(HasDesignation(entered));

    const StarFields cancelled = UnknownStarFields(dialog, false);
    EXPECT_EQ(cancelled.name, "NEW STAR");
    EXPECT_EQ(cancelled.type, "?");
    EXPECT_FALSE(HasDesignation(cancelled));
    // Either designation is enough; the AUID alone counts too.
    EXPECT_TRUE(HasDesignation({"X", "", "000-BBC-123", ""}));
}

TEST_F(StarEditsTest, TheEclipsingProgrammeTickSetsSourceEAndBack)
{
    // No operation set "E" before: the eclipsing reports of a new installation were always empty.
    const struct
    {
        const char* source;
        bool eclipsing;
        const char* result;
    } cases[] = {{"F", true, "E"}, {"U", true, "E"}, {"E", false, "U"}, {"F", false, "F"}, {"I", false, "I"},
                 {"E", true, "E"}};
    // Ticking gives "E" whatever the source was. Unticking touches only "E", which becomes "U"; a
    // star that was not in the programme keeps its source.
    for (const auto& c : cases)
        EXPECT_EQ(ProgrammeSource(c.source, c.eclipsing), c.result) << c.source << c.eclipsing;

    ASSERT_TRUE(SetEclipsingProgramme(1, true));
    EXPECT_EQ(VStarDb::Get().GetById(1).source, "E");
    EXPECT_EQ(VStarDb::Get().GetById(1).type, "M");  // nothing else changes
    ASSERT_TRUE(SetEclipsingProgramme(1, false));
    // The source from before the tick is not remembered. Star 1 was not the user's at the start,
    // and it ends as "U".
    EXPECT_EQ(VStarDb::Get().GetById(1).source, "U");
    // An unknown id is reported as false, so the caller learns that no star was changed.
    EXPECT_FALSE(SetEclipsingProgramme(99, true));
}
