// Applying the validation and alias lists: confirmations, renames, merges,
// tidy names, and what happens to stars that leave the list.
#include "db/VStarDb.h"
#include "StarTestSupport.h"
#include "support/TestEnv.h"

using namespace startest;

namespace
{
// Runs small in-memory lists through the two update calls of VStarDb and checks the star, alias,
// observation and stardata rows that remain. Most tests first store stars under fixed ids, so a
// later look-up by id tells a row that was kept or renamed from one that was added or merged. A
// validation line holds auid, name, harvard and type; an alias line holds the alias and then the
// star's name. In the results, source "F" marks a star the list confirmed and "U" one that stays
// for the observer, while "E" survives an update.
bool ApplyValidation(const std::string& validation, const std::string& aliases = "")
{
    ListStream list(validation);
    ListStream aliasList(aliases);
    RecordingReporter progress;
    // Empty alias text becomes a null pointer, so the validation runs without an alias list. An
    // alias list that is present but empty cannot be passed through this helper.
    return VStarDb::Get().UpdateFromValidationList(list, aliases.empty() ? nullptr : &aliasList, progress);
}

// Runs the alias update on its own, against the stars already stored. Unlike the alias list of a
// validation update, this one replaces the stored aliases.
bool ApplyAliases(const std::string& aliases)
{
    ListStream list(aliases);
    RecordingReporter progress;
    return VStarDb::Get().UpdateAliases(list, progress);
}

// Counts by star id, so it shows whether observations followed their star through a merge. An id
// without a star gives 0 and not an error, so a test that needs the star must check for it
// separately.
long long ObservationsOf(int star)
{
    return Scalar(wxString::Format("select count(*) from observation where star=%d", star));
}
}  // namespace

using StarListUpdateTest = TesselTest;

TEST_F(StarListUpdateTest, AStarOfTheEclipsingProgrammeStaysInItWhenTheListNamesIt)
{
    NewStar("RZ CAS").Id(1).Type("EA/SD").Source("E").Add();
    NewStar("U CEP").Id(2).Type("EA/SD").Source("F").Add();
    ASSERT_TRUE(ApplyValidation("000-BBD-001|RZ CAS|0235+69|EA/SD\n000-BBD-002|U CEP|0053+81|EA/SD\n"));
    const VStar rz = VStarDb::Get().GetById(1);
    EXPECT_EQ(rz.source, "E");  // was made "F", and the eclipsing report lost it
    // The harvard value comes from the list line, which proves that the line was applied to RZ CAS
    // and that only its source letter was held back.
    EXPECT_EQ(rz.harvard, "0235+69");
    EXPECT_EQ(VStarDb::Get().GetById(2).source, "F");
}

TEST_F(StarListUpdateTest, ListedStarsAreConfirmedOrAdded)
{
    NewStar("R LEO").Id(1).Type("M").Source("U").Add();
    NewStar("SS CYG").Id(2).Type("UGSS").Source("E").Add();
    NewStar("T CRB").Id(3).Type("NR").Source("I").Add();
    RecordingReporter progress;
    ListStream list(";Count:3\n"
                    "000-BBD-123|R LEO|0942+11\n"      // no type: keeps its own
                    "|T CRB|1555+26|NR  (recurrent)\n" // the type ends at its first blank
                    "|NEW CAS||SRB\n"
                    "|||\n"                            // no name
                    "|TOO|MANY|FIELDS|HERE\n");
    ASSERT_TRUE(VStarDb::Get().UpdateFromValidationList(list, nullptr, progress, "test list"));
    EXPECT_EQ(progress.GetMessage(), "Updating variable stars");
    // Five data lines follow a count of 3, and the progress still ends at 100.
    EXPECT_EQ(progress.GetPercentage(), 100);

    VStarDb& stars = VStarDb::Get();
    const VStar leo = stars.GetById(1);
    EXPECT_EQ(leo.auid, "000-BBD-123");
    EXPECT_EQ(leo.harvard, "0942+11");
    EXPECT_EQ(leo.type, "M");
    EXPECT_EQ(leo.source, "F");
    // Nothing refers to star 2 either, so its "E" alone keeps it; an unlisted "F" star without
    // observations or data is removed.
    EXPECT_EQ(stars.GetById(2).source, "E");  // not listed: keeps its letter
    EXPECT_EQ(stars.GetById(3).type, "NR");
    EXPECT_EQ(stars.GetById(3).source, "F");
    const VStar added = stars.Find("NEW CAS");
    EXPECT_EQ(added.id, 4);
    EXPECT_EQ(added.type, "SRB");
    EXPECT_EQ(added.source, "F");
    // Three stored stars and NEW CAS make 4: the line without a name and the line with five fields
    // add nothing, and neither makes the update fail.
    EXPECT_EQ(stars.Count(), 4);
    EXPECT_EQ(Scalar("select count(*) from star where source='W'"), 0);
}

TEST_F(StarListUpdateTest, AStarStoredUnderAnAliasIsRenamedAndKeepsItsObservations)
{
    NewStar("MIRA").Id(1).Source("U").Add();
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    NewObservation(1).Id(2).Magnitude(8.1).Add();
    ASSERT_TRUE(ApplyValidation("|OMI CET|0214-03|M\n", "MIRA|OMI CET\nHD 14386|OMI CET\n"));

    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 1);
    // Read by id on purpose: the row itself takes the listed name, so the observations that point
    // at id 1 need no change. The second alias, HD 14386, matches no stored star and has no effect
    // on the count.
    const VStar mira = stars.GetById(1);
    EXPECT_EQ(mira.name, "OMI CET");
    EXPECT_EQ(mira.harvard, "0214-03");
    EXPECT_EQ(mira.source, "F");
    EXPECT_EQ(ObservationsOf(1), 2);
}

TEST_F(StarListUpdateTest, FurtherStarsUnderAliasesAreMergedWithAllTheyCarry)
{
    NewStar("MIRA").Id(1).Source("U").Add();
    NewStar("HD 14386").Id(2).Source("U").Add();
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    NewObservation(2).Id(2).Magnitude(8.1).Add();
    NewObservation(2).Id(3).Magnitude(8.1).Add();
    AddStarData(1, 0, "", "chart of the first");
    AddStarData(2, 0, "", "chart of the second");  // the star that stays keeps its own
    AddStarData(2, 6, "V", "8.9");
    AddAlias("OMICRON CETI", 2);
    // Must exist before the update, because it collects only the lines logged during its lifetime.
    LogCatcher log;
    ASSERT_TRUE(ApplyValidation("|OMI CET|0214-03|M\n", "MIRA|OMI CET\nHD 14386|OMI CET\n"));

    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 1);
    EXPECT_EQ(stars.GetById(1).name, "OMI CET");
    EXPECT_EQ(ObservationsOf(1), 3);
    // Three rows go in and two stay: the chart of star 1 and the type 6 row that came over from
    // star 2. The chart of star 2 meets an entry of the same type and subtype on star 1 and is
    // dropped.
    EXPECT_EQ(Scalar("select count(*) from stardata where id=1"), 2);
    EXPECT_EQ(Scalar("select count(*) from stardata where id=1 and type=0 and value='chart of the first'"), 1);
    // This alias is not in the alias list of the call, yet it survives and now points at star 1. A
    // validation update uses its alias list to match stars and leaves other stored aliases in
    // place.
    EXPECT_EQ(stars.Find("OMICRON CETI", FIND_ALIAS).id, 1);
    EXPECT_EQ(Orphans(), 0);
    // The rename of star 1 counts as the update, and star 2 as the merge with its 2 observations.
    // Only the start is compared, since the time that follows varies.
    EXPECT_TRUE(log.HasStart("Stars: updates 1, inserts 0, merged 1 (2 observation), time: "))
        << wxJoin(log.lines, '\n');
}

TEST_F(StarListUpdateTest, StarsThatLeaveTheListStayOnlyWhenTheObserverUsedThem)
{
    ASSERT_TRUE(ApplyValidation("|R AND||M\n|S AND||SN\n|T AND||M\n|U AND||M\n"));
    VStarDb& stars = VStarDb::Get();
    // The update assigned these ids, so they are looked up before the second list can remove a
    // star and its name.
    const int observed = stars.Find("S AND").id;
    const int charted = stars.Find("T AND").id;
    const int unused = stars.Find("U AND").id;
    NewObservation(observed).Id(1).Magnitude(8.1).Add();
    AddStarData(charted, 0, "", "chart");
    // An alias does not count as use: this star has nothing else and is removed below. Its alias
    // must go with it, or Orphans() would count 1.
    AddAlias("HD 1", unused);

    ASSERT_TRUE(ApplyValidation("|R AND||M\n"));
    EXPECT_EQ(stars.Find("R AND").source, "F");
    EXPECT_EQ(stars.GetById(observed).source, "U");
    EXPECT_EQ(stars.GetById(charted).source, "U");
    EXPECT_FALSE(stars.GetById(unused).Exists());
    EXPECT_EQ(stars.Count(), 3);
    EXPECT_EQ(Orphans(), 0);
}

TEST_F(StarListUpdateTest, UserNamesWithoutTheirBlankAreTidied)
{
    NewStar("RCAR").Id(1).Source("U").Add();
    NewStar("NSV1234").Id(2).Source("U").Add();
    NewStar("MYSTAR").Id(3).Source("U").Add();
    NewStar("rrlyr").Id(4).Source("U").Add();
    // An older alias list made "RR LYR" an alias of this very star: it is
    // renamed, not merged into itself (which would delete it).
    AddAlias("RR LYR", 4);
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    NewObservation(1).Id(2).Magnitude(8.1).Add();
    NewObservation(4).Id(3).Magnitude(8.1).Add();
    LogCatcher log;
    ASSERT_TRUE(ApplyValidation("|R CAR|0929-62|M\n"));

    VStarDb& stars = VStarDb::Get();
    const int listed = stars.Find("R CAR").id;
    // The listed star has a row of its own and RCAR is merged into it. Here the observations do
    // change their star id, unlike in a rename, where the row stays.
    EXPECT_NE(listed, 1);
    EXPECT_FALSE(stars.GetById(1).Exists());
    EXPECT_EQ(ObservationsOf(listed), 2);
    EXPECT_TRUE(log.Has("  Stars merged RCAR -> R CAR, 2 observations moved")) << wxJoin(log.lines, '\n');

    // Star 2 is unlisted and has no observations, but it was a "U" star before the update, so it
    // is renamed and not removed.
    EXPECT_EQ(stars.GetById(2).name, "NSV 1234");
    EXPECT_TRUE(log.Has("  Star name modified NSV1234 -> NSV 1234"));
    // No blank placed in MYSTAR gives a valid designation, as TAR is no constellation, so the name
    // stays as typed.
    EXPECT_EQ(stars.GetById(3).name, "MYSTAR");
    EXPECT_EQ(stars.GetById(4).name, "RR LYR");
    EXPECT_EQ(ObservationsOf(4), 1);
    EXPECT_EQ(Orphans(), 0);
}

TEST_F(StarListUpdateTest, AFailedUpdateChangesNothing)
{
    NewStar("R LEO").Id(1).Add();
    NewStar("MIRA").Id(2).Source("U").Add();
    NewObservation(2).Id(1).Magnitude(8.1).Add();
    // SQLite's abort undoes just the statement that failed. Whatever the update changed before it
    // stays unless the update rolls back its whole transaction, which is what the checks below
    // depend on.
    GetDatabase().ExecuteUpdate("create trigger refuse before insert on star when new.name='BAD STAR' "
                                "begin select raise(abort,'refused'); end");

    EXPECT_FALSE(ApplyValidation("|OMI CET||M\n|BAD STAR||M\n", "MIRA|OMI CET\n"));
    VStarDb& stars = VStarDb::Get();
    // R LEO is not in the list and nothing refers to it, so a completed update would have removed
    // it.
    EXPECT_EQ(stars.GetById(1).source, "F");
    EXPECT_EQ(stars.GetById(2).name, "MIRA");
    EXPECT_EQ(stars.Count(), 2);
}

TEST_F(StarListUpdateTest, AliasListReplacesTheAliasesAndMergesStarsStoredUnderThem)
{
    NewStar("OMI CET").Id(1).Add();
    NewStar("MIRA").Id(2).Source("U").Add();
    NewStar("BETELGEUSE").Id(3).Source("U").Add();
    NewObservation(2).Id(1).Magnitude(8.1).Add();
    AddStarData(2, 0, "", "chart");
    AddAlias("OLD ALIAS", 1);
    RecordingReporter progress;
    ListStream list(";Count:5\n"
                    "MIRA CETI|MIRA\n"         // an alias of star 2 ...
                    "MIRA|OMI CET\n"           // ... which is star 1: the alias moves with it
                    "HIP 10826|OMI CET\n"
                    "BETELGEUSE|ALF ORI\n"     // no ALF ORI: star 3 gets the listed name as an alias
                    "HD 1|NOT LISTED\n"
                    "malformed line\n");
    // Lines that name no stored star and lines without a separator are passed over; they do not
    // turn the result into false.
    ASSERT_TRUE(VStarDb::Get().UpdateAliases(list, progress));
    EXPECT_EQ(progress.GetMessage(), "Update variable star aliases");
    EXPECT_EQ(progress.GetPercentage(), 100);

    VStarDb& stars = VStarDb::Get();
    EXPECT_FALSE(stars.GetById(2).Exists());
    EXPECT_EQ(ObservationsOf(1), 1);
    // Star 1 had no chart, so the one from star 2 moves over instead of being dropped.
    EXPECT_EQ(Scalar("select count(*) from stardata where id=1"), 1);
    EXPECT_FALSE(stars.Find("OLD ALIAS", FIND_ALIAS).Exists());
    EXPECT_EQ(stars.Find("MIRA", FIND_ALIAS).id, 1);
    EXPECT_EQ(stars.Find("MIRA CETI", FIND_ALIAS).id, 1);
    EXPECT_EQ(stars.Find("HIP 10826", FIND_ALIAS).id, 1);
    // Star 3 is found through the alias side of its line. It keeps BETELGEUSE as its stored name,
    // and ALF ORI becomes the way to find it.
    EXPECT_EQ(stars.Find("ALF ORI", FIND_ALIAS).id, 3);
    EXPECT_FALSE(stars.Find("HD 1", FIND_ALIAS).Exists());
    EXPECT_EQ(Orphans(), 0);
}

// The second HD 1 line names another star, and the first one wins: HD 1 stays with star 1. The
// repeat must not abort the update either, so HD 2 from the line after it is stored and STALE is
// gone.
TEST_F(StarListUpdateTest, ARepeatedAliasKeepsItsFirstLineAndTheRestIsApplied)
{
    NewStar("R CAR").Id(1).Add();
    NewStar("T CRB").Id(2).Add();
    AddAlias("STALE", 1);
    ASSERT_TRUE(ApplyAliases("HD 1|R CAR\nHD 1|T CRB\nHD 2|T CRB\n"));

    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Find("HD 1", FIND_ALIAS).id, 1);
    EXPECT_EQ(stars.Find("HD 2", FIND_ALIAS).id, 2);
    EXPECT_FALSE(stars.Find("STALE", FIND_ALIAS).Exists());
}

TEST_F(StarListUpdateTest, AListIntoAnEmptyCatalogueStoresARepeatedNameOnceWithItsLastLine)
{
    // The second R LEO line confirms the first; the alias names a star of this list, which stays.
    ASSERT_TRUE(ApplyValidation("|R LEO|0942+11|M\n|S LEO||SRB\n|R LEO|0942+12|\n|NEW LEO||EA\n",
                                "S LEO|NEW LEO\n"));
    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 3);
    const VStar leo = stars.Find("R LEO");
    EXPECT_EQ(leo.id, 1);
    EXPECT_EQ(leo.harvard, "0942+12");
    EXPECT_EQ(leo.type, "M");
    // Ids follow the first appearance of each name, and the repeated R LEO line uses none up. S
    // LEO is also an alias of NEW LEO here, but a name with its own line in the list is not merged
    // away.
    EXPECT_EQ(stars.Find("S LEO").id, 2);
    EXPECT_EQ(stars.Find("NEW LEO").id, 3);
    EXPECT_EQ(Scalar("select count(*) from star where source='F'"), 3);
}
