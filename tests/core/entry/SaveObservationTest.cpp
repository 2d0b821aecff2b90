// Storing a checked observation: new, typed again, modified, or refused by the database.
#include "entry/SaveObservation.h"

#include "core/db/ObservationFixture.h"
#include "db/VStarDataDb.h"

namespace
{
const double Night = 2460000.4;

class SaveObservationTest : public ObservationFixture
{
protected:
    SaveObservationTest() { NewStar("R CAR").Id(1).Add(); }

    // A visual estimate of R CAR with its comparison stars.
    static Observation Estimate(double magnitude, double jd = Night)
    {
        Observation o = Make(1, jd, magnitude);
        o.comparison = "110";
        o.check = "118";
        return o;
    }

    static wxString Remembered()
    {
        VStarData data(1, STARDATA_VISUAL_COMP, wxEmptyString);
        return VStarDataDb::Get().Get(data) == 1 ? data.value : wxString("(none)");
    }
};
}  // namespace

TEST_F(SaveObservationTest, NewTypedAgainAndModifiedObservations)
{
    enum class Before
    {
        Nothing,  // an empty log
        Stored,   // 9.0 at the same JD stored already
    };
    struct Case
    {
        const char* name;
        Before before;
        bool editStored;   // the stored observation is the one being modified
        double jd;         // of the record saved
        bool answer;       // to the duplicate question
        SaveResult result;
        bool asked;
        int rows;
        double magnitude;  // of the newest row afterwards
    };
    const double Later = Night + 0.01;
    const Case cases[] = {
        {"new", Before::Nothing, false, Night, false, SaveResult::Inserted, false, 1, 9.5},
        {"another time", Before::Stored, false, Later, false, SaveResult::Inserted, false, 2, 9.5},
        {"duplicate overwritten", Before::Stored, false, Night, true, SaveResult::Updated, true, 1, 9.5},
        {"duplicate kept", Before::Stored, false, Night, false, SaveResult::Declined, true, 1, 9.0},
        // Modifying is never a duplicate of itself, nor asked about.
        {"modified", Before::Stored, true, Night, false, SaveResult::Updated, false, 1, 9.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetDatabase().ExecuteUpdate("delete from observation");
        GetDatabase().ExecuteUpdate("delete from stardata");
        const int stored = c.before == Before::Stored ? Store(Make(1, Night, 9.0)) : -1;
        int questions = 0;
        const SaveOutcome outcome = SaveObservation(Estimate(9.5, c.jd), c.editStored ? stored : -1, false, [&] {
            ++questions;
            return c.answer;
        });
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(questions, c.asked ? 1 : 0);
        EXPECT_EQ(table.Count(), c.rows);
        EXPECT_EQ(outcome.Stored(), outcome.id != -1);
        if (outcome.result == SaveResult::Updated)
        {
            EXPECT_EQ(outcome.id, stored);
        }
        const int newest = table.NextId() - 1;
        EXPECT_DOUBLE_EQ(table.GetById(newest).magnitude, c.magnitude);
        // Only what was stored becomes the star's default.
        EXPECT_EQ(Remembered(), outcome.Stored() ? "110" : "(none)");
    }
}

TEST_F(SaveObservationTest, AFailedStoreChangesNothing)
{
    const int stored = Store(Make(1, Night, 9.0));
    // Modifying an observation deleted meanwhile (by the browser, say).
    SaveOutcome outcome = SaveObservation(Estimate(9.5), stored + 1, false, [] { return true; });
    EXPECT_EQ(outcome.result, SaveResult::Failed);
    EXPECT_EQ(outcome.id, -1);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_DOUBLE_EQ(table.GetById(stored).magnitude, 9.0);
    EXPECT_EQ(Remembered(), "(none)");

    // The table gone from under the program, as on a broken database file.
    GetDatabase().ExecuteUpdate("drop table observation");
    ASSERT_EQ(table.Count(), -1);
    outcome = SaveObservation(Estimate(9.5, Night + 1), -1, false, [] { return true; });
    EXPECT_EQ(outcome.result, SaveResult::Failed);
    EXPECT_FALSE(outcome.Stored());
    EXPECT_EQ(Remembered(), "(none)");
}
