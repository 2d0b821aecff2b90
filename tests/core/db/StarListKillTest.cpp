// A validation list update killed (SIGKILL) part way through: the list is
// wholly applied or not at all, the user's stars and observations stay, and
// the next start applies it.
#include "db/Database.h"
#include "db/VStarDb.h"
#include "StarTestSupport.h"
#include "support/KillDuring.h"
#include "support/TestEnv.h"

#include <wx/log.h>

#include <string>

using namespace startest;

namespace
{
const int ListStars = 2000;

// A validation list of `ListStars` stars, R LEO (a star of the user) among them.
std::string GeneratedList()
{
    std::string text = ";Count:" + std::to_string(ListStars) + "\n|R LEO|0942+11|M\n";
    for (int i = 1; i < ListStars; ++i)
        text += "000-BBD-" + std::to_string(1000 + i) + "|V" + std::to_string(i) + " SGR|1800-30|SRB\n";
    return text;
}

bool ApplyList(const std::string& list)
{
    wxLogNull quiet;
    ListStream stream(list);
    RecordingReporter progress;
    return VStarDb::Get().UpdateFromValidationList(stream, nullptr, progress, "generated list");
}
}  // namespace

using StarListKillTest = TesselTest;

TEST_F(StarListKillTest, KilledListUpdateIsWhollyAppliedOrNotAtAllAndAppliesAgain)
{
    NewStar("R LEO").Id(1).Source("U").Add();
    NewStar("MY STAR").Id(2).Source("U").Add();
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    NewObservation(2).Id(2).Magnitude(8.1).Add();
    const std::string list = GeneratedList();

    const faults::DatabaseSnapshot snapshot;
    const auto work = [&] { return ApplyList(list); };
    const std::vector<faults::Micros> delays = faults::KillDelays(faults::TimeInChild(work), 8);
    const int killed = faults::KillAtEach(snapshot, delays, work, [&](faults::Micros delay) {
        SCOPED_TRACE(testing::Message() << "killed after " << delay.count() << " us");
        ASSERT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
        const long long stars = Scalar("select count(*) from star");
        ASSERT_TRUE(stars == 2 || stars == ListStars + 1) << stars;
        EXPECT_EQ(Scalar("select count(*) from star where name='R LEO' and source='F'"), stars == 2 ? 0 : 1);
        EXPECT_EQ(Scalar("select count(*) from observation"), 2);
        EXPECT_EQ(Orphans(), 0);

        ASSERT_TRUE(ApplyList(list));
        EXPECT_EQ(Scalar("select count(*) from star"), ListStars + 1);
        EXPECT_EQ(Scalar("select count(*) from observation"), 2);
        EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    });
    EXPECT_GT(killed, 0) << "no run was killed: the delays missed the update";
}
