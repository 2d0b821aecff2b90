// The statistics of an observation list, the instruments in both languages.
#include "browse/ObservationStatistics.h"
#include "core/db/ObservationFixture.h"

namespace
{
// Checks the summary drawn from an observation list: counts, limits, distinct stars and a line
// naming the instruments. AddScope stores instruments and returns their ids, With builds
// observations that refer to them, and ComputeStatistics turns the list into numbers and text. The
// scopes must be stored first, since the instrument line depends on what the database holds for
// each id.
class ObservationStatisticsTest : public ObservationFixture
{
protected:
    int AddScope(const wxString& name, int type, const wxString& parameter, const wxString& product = "")
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.parameter = parameter;
        scope.product = product;
        scope.status = SCOPE_IN_USE;
        EXPECT_GT(VScopeDb::Get().Insert(scope), 0);
        return scope.id;
    }

    // The date is the same for each row, so rows differ just by what is passed in. The type stays
    // as Make sets it, which the OBS_VISUAL filter below accepts; CCD rows change it afterwards.
    static Observation With(int star, const wxString& name, double magnitude, int scope, bool fainter = false)
    {
        Observation o = Make(star, 2456300.5, magnitude);
        o.starName = name;
        o.scope = scope;
        o.fainter = fainter;
        return o;
    }
};

TEST_F(ObservationStatisticsTest, EmptyList)
{
    const ObservationStatistics statistics = ComputeStatistics(ObservationList(), false);
    const wxArrayString texts = statistics.Texts();
    ASSERT_EQ(texts.size(), 5u);
    // With nothing to name, the instrument text falls back to "n/e" instead of staying blank.
    EXPECT_EQ(wxJoin(texts, '|'), "0|0|0|0|n/e");
}

TEST_F(ObservationStatisticsTest, CountsStarsLimitsAndInnerSanctums)
{
    const int naked = AddScope("n/e", SCOPE_UNKNOWN, "1x8");
    ObservationList list;
    // A positive estimate of 13.8 already counts as an inner sanctum, while 13.7 does not.
    // Together with the limit at 14.0 that makes two.
    list.push_back(With(1, "R CAR", 13.8, naked));
    list.push_back(With(1, "R CAR", 13.9, naked, true));  // a limit counts from 14.0
    list.push_back(With(2, "U GEM", 14.0, naked, true));
    list.push_back(With(3, "SS CYG", 13.7, naked));
    const ObservationStatistics statistics = ComputeStatistics(list, false);
    EXPECT_EQ(statistics.total, 4);
    EXPECT_EQ(statistics.innerSanctums, 2);
    EXPECT_EQ(statistics.fainter, 2);
    EXPECT_EQ(statistics.stars, 3);
    EXPECT_EQ(statistics.instruments, "n/e");  // the naked eye is no instrument here

    Observation ccd = With(3, "SS CYG", 12, naked);
    ccd.type = OBS_CCD;
    list.push_back(ccd);
    // The third argument restricts the statistics to one type. The list now has five rows: one CCD
    // and four visual.
    EXPECT_EQ(ComputeStatistics(list, false, OBS_CCD).total, 1);
    EXPECT_EQ(ComputeStatistics(list, false, OBS_VISUAL).total, 4);
}

TEST_F(ObservationStatisticsTest, InstrumentsPerLanguage)
{
    // The number before the slash is the aperture in millimetres. 200 / 25.4 = 7.9 gives 8" in one
    // language and 20 cm gives 20T in the other; 254 gives 10" and 25.
    const int newton = AddScope("Newton", SCOPE_REFLECTOR, "200/1200");
    const int binoculars = AddScope("Bino", SCOPE_BINOCULARS, "10x50");
    const int rc = AddScope("Ritchey", SCOPE_RC, "254/2032");
    const int camera = AddScope("ST-8", SCOPE_CCD, "BVR", "SBIG ST-8XME");
    // No aperture can be read from this text, so the scope is left out of the instrument line.
    const int broken = AddScope("Odd", SCOPE_REFRACTOR, "eighty");
    ObservationList list;
    list.push_back(With(1, "R CAR", 8, newton));
    list.push_back(With(1, "R CAR", 8, binoculars));
    // A repeated instrument is named once.
    list.push_back(With(1, "R CAR", 8, newton));
    list.push_back(With(1, "R CAR", 8, broken));
    list.push_back(With(1, "R CAR", 8, 99));  // a scope that is gone
    Observation photometry = With(2, "U GEM", 12, rc);
    photometry.type = OBS_CCD;
    // An imager is joined to its telescope with a plus sign, and its product text is shown, not
    // its name "ST-8".
    photometry.imager = camera;
    list.push_back(photometry);

    EXPECT_EQ(ComputeStatistics(list, false).instruments, "8\" refl., 10x50B, 10\" RC + SBIG ST-8XME");
    EXPECT_EQ(ComputeStatistics(list, true).instruments, "20T, 10x50B, 25RC + SBIG ST-8XME");
}

TEST_F(ObservationStatisticsTest, EveryTypeHasItsAbbreviationWithinTheList)
{
    EXPECT_EQ(ScopeTypeAbbreviation(SCOPE_RC, false), "RC");  // past the end of the old list
    EXPECT_EQ(ScopeTypeAbbreviation(SCOPE_RC, true), "RC");
    EXPECT_EQ(ScopeTypeAbbreviation(SCOPE_DSLR, false), "DSLR");
    EXPECT_EQ(ScopeTypeAbbreviation(SCOPE_REFRACTOR, true), "L");
    // A type without an abbreviation, negative ones included, gives an empty text.
    EXPECT_EQ(ScopeTypeAbbreviation(12, false), "");
    EXPECT_EQ(ScopeTypeAbbreviation(-1, false), "");
}
}  // namespace
