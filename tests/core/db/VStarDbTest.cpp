// The star table: records, lookups by name, prefix and alias, and deletion.
#include "db/VStarDb.h"
#include "StarTestSupport.h"
#include "support/TestEnv.h"

using namespace startest;

using VStarDbTest = TesselTest;

// Checks the star table from single records to searches. Find tries the exact name by default;
// flags add prefix matching, aliases, or the alias text itself as a result, and FindId does the
// same for a record that already holds the name. Failure shows as -1 from the writing calls and as
// a star for which Exists is false from the reading ones. Typed text must act as plain text
// throughout, and the last test checks that the searches still run on indexes.
TEST_F(VStarDbTest, InsertUpdateAndReadBack)
{
    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 0);
    EXPECT_EQ(stars.NextId(), 1);

    VStar star;
    star.name = "R LEO";
    star.harvard = "0942+11";
    star.type = "M";
    ASSERT_EQ(stars.Insert(star), 1);
    EXPECT_EQ(star.id, 1);
    EXPECT_EQ(star.source, "U");  // an empty source is the user's

    VStar second;
    second.name = "T CRB";
    second.source = "F";
    ASSERT_EQ(stars.Insert(second), 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(stars.Count(), 2);

    star.auid = "000-BBD-123";
    // The quote would end a string literal if the name were pasted into the statement. It has to
    // come back letter by letter.
    star.name = "R LEO'; drop table star; --";
    EXPECT_EQ(stars.Update(star), 1);
    const VStar read = stars.GetById(1);
    EXPECT_EQ(read.name, star.name);
    EXPECT_EQ(read.harvard, "0942+11");
    EXPECT_EQ(read.auid, "000-BBD-123");
    EXPECT_EQ(read.type, "M");
    EXPECT_EQ(read.source, "U");

    EXPECT_FALSE(stars.GetById(99).Exists());
    VStar missing;
    missing.id = 99;
    EXPECT_EQ(stars.Update(missing), -1);
}

TEST_F(VStarDbTest, GetAllOrdersByATableColumnOnly)
{
    NewStar("T CRB").Id(1).Add();
    NewStar("R AND").Id(2).Source("U").Add();
    NewStar("SS CYG").Id(3).Source("E").Add();
    VStarDb& stars = VStarDb::Get();

    // The comma after each name keeps the borders visible, so order and content are compared at
    // once.
    auto names = [](const std::vector<VStar>& list) {
        wxString all;
        for (const VStar& star : list)
            all += star.name + ",";
        return all;
    };
    EXPECT_EQ(names(stars.GetAll("name", false)), "R AND,SS CYG,T CRB,");
    EXPECT_EQ(names(stars.GetAll("name", true)), "T CRB,SS CYG,R AND,");
    // E sorts before U, and T CRB, left with the builder's default source, falls between them.
    EXPECT_EQ(names(stars.GetAll("source", false)), "SS CYG,T CRB,R AND,");
    // Anything else orders by id and is never part of the statement.
    EXPECT_EQ(names(stars.GetAll("name; drop table star", false)), "T CRB,R AND,SS CYG,");
    // The text after the semicolon above was not run, since the three stars are still there.
    EXPECT_EQ(stars.Count(), 3);
}

TEST_F(VStarDbTest, DeleteTakesAliasesAndStarDataButNeverObservedStars)
{
    NewStar("R LEO").Id(1).Source("U").Add();
    NewStar("T CRB").Id(2).Source("U").Add();
    AddAlias("HD 1", 1);
    AddStarData(1, 0, "", "0942+11a");
    // This one observation is what protects star 2 from deletion.
    NewObservation(2).Id(1).Magnitude(8.1).Add();
    VStarDb& stars = VStarDb::Get();

    // Delete needs nothing but the id.
    VStar observed;
    observed.id = 2;
    EXPECT_EQ(stars.Delete(observed), -1);
    EXPECT_TRUE(stars.GetById(2).Exists());

    VStar unobserved;
    unobserved.id = 1;
    EXPECT_EQ(stars.Delete(unobserved), 1);
    EXPECT_FALSE(stars.GetById(1).Exists());
    // The alias and the star data of star 1 had to go with it, or they would point to a star that
    // no longer exists.
    EXPECT_EQ(Orphans(), 0);
    EXPECT_EQ(stars.Delete(unobserved), -1);
}

TEST_F(VStarDbTest, FindByNamePrefixAndAlias)
{
    NewStar("T CRB").Id(1).Source("U").Add();
    NewStar("R CRB").Id(2).Source("U").Add();
    NewStar("R CAR").Id(3).Source("U").Add();
    NewStar("OMI CET").Id(4).Source("U").Add();
    AddAlias("MIRA", 4);
    AddAlias("HD 14386", 4);
    VStarDb& stars = VStarDb::Get();

    EXPECT_EQ(stars.Find("R CAR").id, 3);
    EXPECT_FALSE(stars.Find("r car").Exists());  // exact names are case-sensitive
    EXPECT_FALSE(stars.Find("R CA").Exists());
    EXPECT_FALSE(stars.Find("").Exists());
    // An empty prefix would match every star, so it is answered with none.
    EXPECT_FALSE(stars.Find("", FIND_PREFIX).Exists());

    // A prefix matches case-blind; the first in table order wins.
    EXPECT_EQ(stars.Find("r c", FIND_PREFIX).name, "R CRB");
    EXPECT_EQ(stars.Find("R CA", FIND_PREFIX).name, "R CAR");

    // Aliases only when asked for.
    EXPECT_FALSE(stars.Find("MIRA").Exists());
    EXPECT_EQ(stars.Find("MIRA", FIND_ALIAS).name, "OMI CET");
    // No star name begins with "mi", so the alias MIRA leads to star 4. An exact alias search, as
    // in the next line, does mind the case.
    EXPECT_EQ(stars.Find("mi", FIND_PREFIX | FIND_ALIAS).name, "OMI CET");
    EXPECT_FALSE(stars.Find("mira", FIND_ALIAS).Exists());

    // Flag 4 offers the alias itself.
    VStar offered = stars.Find("MIRA", FIND_ALIAS_TEXT);
    // The id of -1 marks a text offered for completion, not a star. Take the star itself from a
    // FIND_ALIAS search.
    EXPECT_EQ(offered.id, -1);
    EXPECT_EQ(offered.name, "MIRA");
    offered = stars.Find("hd", FIND_PREFIX | FIND_ALIAS_TEXT);
    EXPECT_EQ(offered.id, -1);
    EXPECT_EQ(offered.name, "HD 14386");
    // A star's own name still wins.
    EXPECT_EQ(stars.Find("OMI", FIND_PREFIX | FIND_ALIAS_TEXT).id, 4);

    // Wildcards and quotes are plain text in an exact search.
    EXPECT_FALSE(stars.Find("R C%").Exists());
    EXPECT_FALSE(stars.Find("x' or '1'='1").Exists());

    // On a hit the typed alias is replaced by the star's own name; on a miss the record stays as
    // it was.
    VStar wanted;
    wanted.name = "MIRA";
    EXPECT_EQ(stars.FindId(wanted, FIND_ALIAS), 4);
    EXPECT_EQ(wanted.name, "OMI CET");
    VStar unknown;
    unknown.name = "NO STAR";
    unknown.type = "M";
    EXPECT_EQ(stars.FindId(unknown), -1);
    EXPECT_EQ(unknown.name, "NO STAR");
    EXPECT_EQ(unknown.type, "M");
}

TEST_F(VStarDbTest, TypedWildcardsAreLettersInAPrefixSearch)
{
    NewStar("RX CAR").Id(1).Source("U").Add();
    NewStar("R_ODD").Id(2).Source("U").Add();
    NewStar("V%1 X").Id(3).Source("U").Add();
    NewStar("B\\Q").Id(4).Source("U").Add();
    AddAlias("HD 100", 1);
    VStarDb& stars = VStarDb::Get();

    // As a wildcard the underscore would match the X of RX CAR.
    EXPECT_FALSE(stars.Find("R_C", FIND_PREFIX).Exists());
    EXPECT_EQ(stars.Find("r_", FIND_PREFIX).id, 2);
    EXPECT_FALSE(stars.Find("%", FIND_PREFIX | FIND_ALIAS_TEXT).Exists());
    EXPECT_EQ(stars.Find("V%", FIND_PREFIX).id, 3);
    // With a live underscore this would find the alias HD 100.
    EXPECT_FALSE(stars.Find("H_", FIND_PREFIX | FIND_ALIAS_TEXT).Exists());
    // The C++ literal is B and one backslash. The escape character itself has to be escaped too,
    // or it would swallow the closing percent sign.
    EXPECT_EQ(stars.Find("B\\", FIND_PREFIX).id, 4);
    EXPECT_FALSE(stars.Find("\\", FIND_PREFIX).Exists());
    // Each %, _ and backslash gets a backslash in front, and one bare % is added at the end as the
    // only live wildcard.
    EXPECT_EQ(db::PrefixPattern("a%b_c\\"), "a\\%b\\_c\\\\%");
}

TEST_F(VStarDbTest, LookupsUseTheIndexes)
{
    GetDatabase();
    auto plan = [](const wxString& sql) {
        wxString all;
        // The pattern is bound because SQLite can use an index for LIKE only when it knows that
        // the pattern starts with fixed text.
        db::Query("explain query plan " + sql, [](wxSQLite3Statement& st) { st.Bind(1, db::PrefixPattern("R C")); },
                  [&](wxSQLite3ResultSet& row) { all += row.GetAsString(3) + ";"; });
        return all;
    };
    EXPECT_TRUE(plan("select * from star where name=?1 order by rowid limit 1").Contains("INDEX star_name"));
    // LIKE ignores the case, so it needs an index with NOCASE collation; the one for exact names
    // would not serve.
    EXPECT_TRUE(plan("select * from star where name like ?1 escape '\\' order by rowid limit 1").Contains("star_name_nocase"));
    EXPECT_TRUE(plan("select alias,id from alias where alias like ?1 escape '\\' order by rowid limit 1").Contains("alias_nocase"));
}
