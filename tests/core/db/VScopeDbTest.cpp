// The instrument table, the reach table and the scope suggestion.
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/VScopeDb.h"
#include "support/NewObservation.h"
#include "support/TestEnv.h"

namespace
{
// Checks the instrument rows together with the in-memory reach entries and the scope suggestion
// that rests on them. Each fixture test starts with a newly built table and ABC as the current
// observer, adds rows through Add, then compares stored rows, return codes and reach entries.
// Insert, Update and the delete calls keep the entries in step with the rows, ReportMagnitude
// feeds them, LoadReach rebuilds them from the database and SuggestScope chooses from them. Reach
// values are whole tenths of a magnitude, so 110 means 11.0.
class VScopeDbTest : public TesselTest
{
protected:
    // The initialiser of table runs before this body, so the table object is built before ABC is
    // set. The observer has to be in place before a test calls Add without one.
    VScopeDbTest() { SetCurrentObserver("ABC"); }
    // After Destroy the reference in table dangles, so nothing may use it from here on.
    ~VScopeDbTest() override { VScopeDb::Destroy(); }

    // The reach table must not leak from one test into the next.
    static VScopeDb& FreshTable()
    {
        // Destroy has to come first, or Get could hand back the instance that still holds the
        // entries of the previous test.
        VScopeDb::Destroy();
        return VScopeDb::Get();
    }

    VScopeDb& table = FreshTable();

    // Returns the record as Insert left it, with the new id and, for an empty observer, the
    // current one filled in. Tests need that id for Reach and ReportMagnitude.
    VScope Add(const wxString& name, int type, const wxString& parameter, int status = SCOPE_IN_USE,
               const wxString& observer = wxEmptyString)
    {
        VScope scope;
        scope.observer = observer;
        scope.name = name;
        scope.type = type;
        scope.status = status;
        scope.parameter = parameter;
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns a VScope.
        EXPECT_EQ(table.Insert(scope), 1) << name;
        return scope;
    }

    // Observation rows as another release might have left them.
    static void AddObservations(const wxString& observer, int scope, std::initializer_list<double> magnitudes)
    {
        // These rows do not pass through ReportMagnitude, so a test has to call LoadReach before
        // it looks for them in the reach entries.
        for (double magnitude : magnitudes)
            NewObservation().Observer(observer).Magnitude(magnitude).Scope(scope).Add();
    }

    // Gives a pointer into the table's own list, or null when the id has no entry. Call it again
    // after a change to the table instead of keeping the pointer.
    const ScopeReach* Reach(int id) const
    {
        for (const ScopeReach& entry : table.GetReach())
            if (entry.id == id)
                return &entry;
        return nullptr;
    }
};

VScope WithParameter(const wxString& parameter)
{
    VScope scope;
    // The type must not be an imager, whose estimate is 0 whatever the parameter says.
    scope.type = SCOPE_REFRACTOR;
    scope.parameter = parameter;
    return scope;
}
}  // namespace

// The aperture stands before a slash but after an x, so 50/250 and 10x50 both mean 50 mm and give
// 110. The readable cases fit 2.5 + 5 * log10(aperture): 80 mm gives 12.0 and 200 mm gives 14.0. A
// missing, zero, negative or infinite aperture, or another separator, gives 0.
TEST(VScopeLimitingMagnitude, FollowsTheApertureInMillimetres)
{
    const struct
    {
        const char* parameter;
        int tenths;
    } cases[] = {
        {"50/250", 110},  {"200/1000", 140}, {"80/400", 120}, {"10x50", 110}, {"10X50", 110},
        {"1x8", 70},      {" 80 / 400", 120}, {"10-50", 0},    {"", 0},        {"0/400", 0},
        {"abc/100", 0},   {"-80/400", 0},     {"10x", 0},      {"inf/1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VScopeDb::LimitingMagnitude(WithParameter(c.parameter)), c.tenths) << c.parameter;
}

TEST(VScopeTypes, NamesAndKinds)
{
    const wxArrayString names = VScopeDb::TypeNames();
    // Asserted, since the lines below index the array by type code.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[SCOPE_BINOCULARS], "Binoculars");
    EXPECT_EQ(names[SCOPE_DSLR], "DSLR Camera");
    EXPECT_EQ(names[SCOPE_RC], "Ritchey-Chretien");
    // Literal codes pin the numbering, which stored rows depend on. Type 0, the one the naked eye
    // has, is neither imager nor telescope.
    for (int type = 0; type < 12; ++type)
    {
        EXPECT_EQ(VScopeDb::IsImager(type), type == 7 || type == 10) << type;
        EXPECT_EQ(VScopeDb::IsTelescope(type), type > 0 && type != 7 && type != 10) << type;
    }
}

TEST_F(VScopeDbTest, InsertGivesIdsAndTheCurrentObserver)
{
    EXPECT_EQ(table.NextId(), 1);
    const VScope first = Add("Dob", SCOPE_REFLECTOR, "200/1000");
    const VScope second = Add("Bino", SCOPE_BINOCULARS, "10x50", SCOPE_IN_USE, "XYZ");
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.observer, "ABC");
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(second.observer, "XYZ");

    const VScope stored = table.GetById(1);
    EXPECT_EQ(stored.name, "Dob");
    EXPECT_EQ(stored.type, SCOPE_REFLECTOR);
    EXPECT_EQ(stored.status, SCOPE_IN_USE);
    EXPECT_EQ(stored.parameter, "200/1000");
    // A missing row shows as id -1 in the returned record.
    EXPECT_EQ(table.GetById(99).id, -1);
}

TEST_F(VScopeDbTest, UpdateChangesTheRowAndTheEstimate)
{
    VScope scope = Add("Main", SCOPE_REFRACTOR, "50/500");
    // Guards the dereference below. The entry exists without LoadReach, because Insert has already
    // made it.
    ASSERT_NE(Reach(scope.id), nullptr);
    EXPECT_EQ(Reach(scope.id)->estimate, 110);

    scope.parameter = "200/1000";
    scope.product = "Maker 200";
    scope.status = SCOPE_NOT_IN_USE;
    EXPECT_EQ(table.Update(scope), 1);
    // Update recomputes the estimate at once: from 50 mm to 200 mm it goes from 110 to 140.
    EXPECT_EQ(Reach(scope.id)->estimate, 140);
    const VScope stored = table.GetById(scope.id);
    EXPECT_EQ(stored.product, "Maker 200");
    EXPECT_EQ(stored.status, SCOPE_NOT_IN_USE);

    scope.type = SCOPE_CCD;  // imagers reach nothing by themselves
    EXPECT_EQ(table.Update(scope), 1);
    EXPECT_EQ(Reach(scope.id)->estimate, 0);

    // No row has this id, and Update reports that as -1, not 0.
    scope.id = 42;
    EXPECT_EQ(table.Update(scope), -1);
}

// Ids follow the order of the Add calls, so the two instruments named C8 are 1 for ABC and 4 for
// XYZ. The second argument asks for a prefix search, the third names the observer and defaults to
// the current one.
TEST_F(VScopeDbTest, FindByNameExactOrByPrefix)
{
    Add("C8", SCOPE_SCT, "200/2000");
    Add("C80", SCOPE_REFRACTOR, "80/400");
    Add("Mak_90%", SCOPE_MAKSUTOV, "90/1250");
    Add("C8", SCOPE_SCT, "200/2000", SCOPE_IN_USE, "XYZ");

    EXPECT_EQ(table.FindByName("C8").id, 1);
    EXPECT_EQ(table.FindByName("c8").id, -1);
    EXPECT_EQ(table.FindByName("C8", false, "XYZ").id, 4);
    EXPECT_EQ(table.FindByName("C8", true).id, 1);    // first in table order
    EXPECT_EQ(table.FindByName("c80", true).id, 2);   // LIKE ignores the case
    EXPECT_EQ(table.FindByName("Mak_", true).id, 3);
    EXPECT_EQ(table.FindByName("Ma%", true).id, -1);  // wildcards in the name match literally
    EXPECT_EQ(table.FindByName("Mak", true).id, 3);

    // A miss gives a default record that carries the observer searched for, but not the name.
    const VScope missing = table.FindByName("Newton", false, "XYZ");
    EXPECT_EQ(missing.id, -1);
    EXPECT_EQ(missing.observer, "XYZ");
    EXPECT_TRUE(missing.name.empty());
    EXPECT_EQ(missing.type, 0);
    EXPECT_EQ(missing.status, SCOPE_IN_USE);

    // FindId takes the name from the record and overwrites the record on a hit. On a miss the
    // caller's fields stay as they were.
    VScope wanted;
    wanted.name = "C80";
    EXPECT_EQ(table.FindId(wanted), 2);
    EXPECT_EQ(wanted.parameter, "80/400");
    VScope unknown;
    unknown.name = "Newton";
    unknown.parameter = "kept";
    EXPECT_EQ(table.FindId(unknown), -1);
    EXPECT_EQ(unknown.parameter, "kept");
}

TEST_F(VScopeDbTest, ListByObserverAndStatus)
{
    Add("A", SCOPE_REFRACTOR, "80/400");
    Add("B", SCOPE_REFLECTOR, "150/750", SCOPE_NOT_IN_USE);
    Add("C", SCOPE_CCD, "BVR");
    Add("D", SCOPE_REFLECTOR, "150/750", SCOPE_IN_USE, "XYZ");

    // Joining the names checks content and order in one comparison.
    auto names = [](const std::vector<VScope>& scopes) {
        wxString joined;
        for (const VScope& scope : scopes)
            joined += scope.name;
        return joined;
    };
    EXPECT_EQ(names(table.List()), "ABC");
    // Only the status counts here: the idle B drops out while the camera C stays.
    EXPECT_EQ(names(table.List(ScopeFilter::InUse)), "AC");
    EXPECT_EQ(names(table.List(ScopeFilter::All, "XYZ")), "D");
}

TEST_F(VScopeDbTest, ObserverChangeAndDeletion)
{
    Add("A", SCOPE_REFRACTOR, "80/400");
    Add("B", SCOPE_REFLECTOR, "150/750");
    Add("D", SCOPE_REFLECTOR, "150/750", SCOPE_IN_USE, "XYZ");

    // The result is the number of rows moved, and -1 when the observer has none left, as the
    // repeated call shows.
    EXPECT_EQ(table.ChangeObserver("ABC", "QRS"), 2);
    EXPECT_EQ(table.List(ScopeFilter::All, "QRS").size(), 2u);
    EXPECT_EQ(table.ChangeObserver("ABC", "QRS"), -1);

    EXPECT_EQ(table.DeleteObserver("QRS"), 2);
    EXPECT_EQ(table.DeleteObserver("QRS"), -1);
    EXPECT_EQ(table.List(ScopeFilter::All, "XYZ").size(), 1u);
}

TEST_F(VScopeDbTest, NakedEyeIsAddedOnceAndComesFirst)
{
    // 1 means added, 0 already there. The check is made per observer, so XYZ still gets a row of
    // its own further down.
    EXPECT_EQ(table.EnsureNakedEye(), 1);
    EXPECT_EQ(table.EnsureNakedEye("ABC"), 0);
    Add("Dob", SCOPE_REFLECTOR, "200/1000");
    EXPECT_EQ(table.EnsureNakedEye("XYZ"), 1);

    const std::vector<VScope> scopes = table.List();
    ASSERT_EQ(scopes.size(), 2u);
    EXPECT_EQ(scopes[0].name, "n/e");
    EXPECT_EQ(scopes[0].type, 0);
    EXPECT_EQ(scopes[0].status, SCOPE_IN_USE);
    EXPECT_EQ(scopes[0].parameter, "1x8");
    EXPECT_TRUE(scopes[0].product.empty());
    EXPECT_EQ(table.List(ScopeFilter::All, "XYZ").size(), 1u);

    SetCurrentObserver(wxEmptyString);
    EXPECT_EQ(table.EnsureNakedEye(), -1);  // no observer, nothing to add
}

// A telescope must reach strictly beyond the star, and an estimate counts one magnitude less than
// its value. Small has 120 - 10 = 110, so 105 gets Small but 110 already needs Big. At 135 even
// Big's 130 is too little, and the largest estimate wins. The naked eye is passed over even at 50,
// and the idle 400 mm and the camera do not compete.
TEST_F(VScopeDbTest, SuggestsTheTelescopeThatJustReachesTheStar)
{
    table.EnsureNakedEye();
    Add("Small", SCOPE_REFRACTOR, "80/400");    // estimate 120, reach 110
    Add("Big", SCOPE_REFLECTOR, "200/1000");     // estimate 140, reach 130
    Add("Idle", SCOPE_REFLECTOR, "400/1800", SCOPE_NOT_IN_USE);
    Add("Camera", SCOPE_CCD, "BVR");

    const struct
    {
        int tenths;
        const char* scope;
    } cases[] = {{50, "Small"}, {105, "Small"}, {110, "Big"}, {125, "Big"}, {135, "Big"}, {200, "Big"}};
    for (const auto& c : cases)
        EXPECT_EQ(table.SuggestScope(c.tenths), c.scope) << c.tenths;
}

TEST_F(VScopeDbTest, SeveralObservationsReplaceTheEstimateByWhatWasReached)
{
    const VScope big = Add("Big", SCOPE_REFLECTOR, "200/1000");  // estimate 140
    Add("Small", SCOPE_REFRACTOR, "80/400");                      // reach 110
    // Reports run from 60 to 60 + 3 * 9 = 87; the one after the loop makes eleven and moves the
    // faintest to 90.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(table.ReportMagnitude(big.id, 60 + 3 * i), 1);  // faintest 8.7
    EXPECT_EQ(table.ReportMagnitude(big.id, 90), 1);

    const ScopeReach* reach = Reach(big.id);
    ASSERT_NE(reach, nullptr);
    EXPECT_EQ(reach->count, 11);
    EXPECT_EQ(reach->faintest, 90);
    EXPECT_EQ(reach->brightest, 60);

    // Big now counts with the 90 it reached, not with 130. Both telescopes reach 85, and Big wins
    // as the one that reaches it more narrowly.
    EXPECT_EQ(table.SuggestScope(85), "Big");    // reaches 90
    EXPECT_EQ(table.SuggestScope(95), "Small");  // only the small one reaches 9.5 by estimate
    EXPECT_EQ(table.SuggestScope(125), "Big");   // none reaches it: the largest estimate
}

TEST_F(VScopeDbTest, WithoutATelescopeInUseTheNakedEyeIsProposed)
{
    // The name comes back even though no naked eye row exists yet.
    EXPECT_EQ(table.SuggestScope(80), "n/e");
    table.EnsureNakedEye();
    // Each of these three is ruled out for a different reason: status, imager type, and a
    // parameter that gives no aperture.
    Add("Idle", SCOPE_REFLECTOR, "200/1000", SCOPE_NOT_IN_USE);
    Add("Camera", SCOPE_DSLR, "rgb");
    Add("Broken", SCOPE_BINOCULARS, "10-50");
    EXPECT_EQ(table.SuggestScope(80), "n/e");
}

TEST_F(VScopeDbTest, DeletedInstrumentsLeaveTheReachTable)
{
    const VScope small = Add("Small", SCOPE_REFRACTOR, "80/400");
    const VScope big = Add("Big", SCOPE_REFLECTOR, "200/1000");
    const VScope other = Add("Other", SCOPE_REFLECTOR, "300/1500", SCOPE_IN_USE, "XYZ");

    EXPECT_EQ(table.Delete(big), 1);
    // 0 tells that the id has no reach entry any more.
    EXPECT_EQ(table.ReportMagnitude(big.id, 100), 0);
    // Small's reach of 110 is below 125, but it is now the largest estimate left.
    EXPECT_EQ(table.SuggestScope(125), "Small");

    EXPECT_EQ(table.DeleteObserver("ABC"), 1);
    EXPECT_EQ(table.ReportMagnitude(small.id, 100), 0);
    // Other still has an entry, yet it belongs to XYZ and is not proposed to ABC.
    EXPECT_EQ(table.SuggestScope(100), "n/e");
    EXPECT_EQ(table.ReportMagnitude(other.id, 100), 1);  // another observer's instrument stays
}

TEST_F(VScopeDbTest, LoadReachTakesTheObservationsOfTheObserver)
{
    const VScope used = Add("Used", SCOPE_REFLECTOR, "200/1000");
    const VScope unused = Add("Unused", SCOPE_REFRACTOR, "80/400");
    const VScope camera = Add("Camera", SCOPE_CCD, "BVR");
    AddObservations("ABC", used.id, {8.46, 11.04, 9.5});
    // If this row were counted, the faintest would come out as 140.
    AddObservations("XYZ", used.id, {14.0});  // someone else's

    EXPECT_EQ(table.LoadReach(false), ReachWarning::None);
    ASSERT_EQ(table.GetReach().size(), 3u);
    const ScopeReach* reach = Reach(used.id);
    ASSERT_NE(reach, nullptr);
    EXPECT_EQ(reach->count, 3);
    EXPECT_EQ(reach->faintest, 110);  // 110.4 rounded
    EXPECT_EQ(reach->brightest, 84);  // 84.6 truncated
    EXPECT_EQ(reach->estimate, 140);

    reach = Reach(unused.id);
    ASSERT_NE(reach, nullptr);
    // With no observations the limits keep start values, -50 and 999, that an ordinary first
    // magnitude replaces on both sides.
    EXPECT_EQ(reach->count, 0);
    EXPECT_EQ(reach->faintest, -50);
    EXPECT_EQ(reach->brightest, 999);
    EXPECT_EQ(Reach(camera.id)->estimate, 0);

    // Another observer's table replaces this one.
    EXPECT_EQ(table.LoadReach(false, "XYZ"), ReachWarning::None);
    // XYZ has an observation but no instrument, and entries are made per instrument.
    EXPECT_TRUE(table.GetReach().empty());
}

// One telescope without a readable aperture is enough for a warning, and autoScope decides which
// of the two it is. The naked eye row is present in each case and raises none.
TEST_F(VScopeDbTest, LoadReachWarnsOfTelescopesWithBadParameters)
{
    const struct
    {
        int type;
        const char* parameter;
        bool autoScope;
        ReachWarning warning;
    } cases[] = {
        {SCOPE_BINOCULARS, "10x50", true, ReachWarning::None},
        {SCOPE_CCD, "BVR", true, ReachWarning::None},  // imagers have no aperture
        {SCOPE_BINOCULARS, "10-50", false, ReachWarning::BadParameters},
        {SCOPE_REFLECTOR, "", true, ReachWarning::BadParametersWithAutoScope},
    };
    for (const auto& c : cases)
    {
        // Clears the previous case's instrument, whose bad parameter would otherwise raise the
        // warning again.
        db::Modify("delete from instrument");
        table.EnsureNakedEye();
        Add("Scope", c.type, c.parameter);
        EXPECT_EQ(table.LoadReach(c.autoScope), c.warning) << c.parameter << " " << c.autoScope;
    }
}
