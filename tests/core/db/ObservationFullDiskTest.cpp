// Saving observations onto a full disk: each failure is reported, the
// observations stored before stay, and saving works once space is freed.
#include "core/db/ObservationFixture.h"
#include "support/FileSizeLimit.h"
#include "support/KillDuring.h"

#include <wx/filename.h>

#include <cstdio>

using ObservationFullDiskTest = ObservationFixture;

TEST_F(ObservationFullDiskTest, AFullDiskRefusesTheObservationAndSavingGoesOnOnceSpaceIsFree)
{
    NewStar("R LEO").Id(1).Add();
    for (int i = 0; i < 5; ++i)
        Store(Make(1, 2456000.5 + i));
    CloseDatabase();
    const rlim_t size = wxFileName::GetSize(GetDatabaseFilePath()).GetValue();

    // The child saves until the disk is full; it tells what failed on stderr.
    const auto work = [&] {
        FileSizeLimit full(size);
        ObservationDb& observations = ObservationDb::Get();
        int stored = 0;
        bool refused = false;
        for (int i = 0; i < 5000 && !refused; ++i)
        {
            Observation o = Make(1, 2457000.5 + i);
            if (observations.Insert(o) > 0)
                ++stored;
            else
                refused = true;
        }
        if (!refused || observations.Count("ABC") != 5 + stored)
        {
            std::fprintf(stderr, "refused %d, stored %d, in the table %d\n", refused, stored,
                         observations.Count("ABC"));
            return false;
        }
        // Space is freed: the same connection saves again.
        Observation o = Make(1, 2458000.5);
        full.Lift();
        if (observations.Insert(o) <= 0 || observations.Count("ABC") != 6 + stored)
        {
            std::fprintf(stderr, "not stored after the space was freed\n");
            return false;
        }
        return true;
    };
    EXPECT_EQ(faults::RunInChild(work, faults::Micros(-1)), faults::ChildEnd::Finished);
    TestEnv::ResetProgramState();
    EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    EXPECT_EQ(db::ScalarOr("select count(*) from observation where jd<2457000", {}, -1), 5);
    EXPECT_EQ(db::ScalarOr("select count(*) from observation where jd=2458000.5", {}, -1), 1);
}
