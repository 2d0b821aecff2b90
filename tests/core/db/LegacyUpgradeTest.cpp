// Stars and charts of the releases before the database come into the tables once.
#include "db/Database.h"
#include "db/LegacyUpgrade.h"
#include "db/Observation.h"
#include "db/ObservationDb.h"
#include "db/VScope.h"
#include "db/VScopeDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "support/LegacyFiles.h"
#include "support/TestEnv.h"

#include "StarTestSupport.h"

#include <wx/filefn.h>

namespace
{
// The old files lie in a folder of their own, away from the database, and every upgrade function
// is given that folder. Each test starts with it empty.
class LegacyUpgradeTest : public TesselTest
{
protected:
    void SetUp() override
    {
        m_folder = env.Path("legacy");
        wxMkdir(m_folder);
    }

    wxString File(const wxString& name) const { return m_folder + "/" + name; }

    // Builds a chart record of 80 bytes: the star's name in the first 10, the chart in the other
    // 70. The name slot is shorter than the 12 bytes of the star file, so a star with a longer
    // name can't be written here in full.
    static LegacyRecord Chart(const std::string& star, const std::string& chart)
    {
        LegacyRecord record(80);
        record.Text(0, 10, star).Text(10, 70, chart);
        return record;
    }

    wxString m_folder;
    BasePercentageReporter progress;
};
}  // namespace

TEST_F(LegacyUpgradeTest, StarsAndChartsComeInOnceAndTheFilesAreKeptAsBackups)
{
    // The records get their ids in file order, so "ss cyg" becomes star 1 and "R CAR" star 2. The
    // checks below rely on this.
    ASSERT_TRUE(WriteLegacyFile(File("stars.db"), {LegacyStarRecordOf("ss cyg", "2138+43", "UGSS", 'F'),
                                                   LegacyStarRecordOf("R CAR", "9999+99", "M", 'U'),
                                                   LegacyStarRecordOf("ABCDEFGHIJKL", "0123456789AB",
                                                                      "ZZZZZZZZZZZZ", 'E')}));
    ASSERT_TRUE(WriteLegacyFile(File("chart.db"), {Chart("SS CYG", "P 1995"), Chart("SS CYG", "#999"),
                                                   Chart("r car", "#123"), Chart("NOSUCH", "ABC1234")}));

    // Stars have to come first: a chart is stored under the id of its star, which is looked up by
    // name. In the other order no chart would find its star.
    EXPECT_TRUE(UpgradeLegacyStars(m_folder, progress));
    EXPECT_TRUE(UpgradeLegacyCharts(m_folder, progress));
    EXPECT_EQ(progress.GetPercentage(), 100);

    const VStar first = VStarDb::Get().GetById(1);
    // Names are stored in capitals, whatever the old file held.
    EXPECT_EQ(first.name, "SS CYG");
    EXPECT_EQ(first.harvard, "2138+43");
    EXPECT_EQ(first.source, "F");
    // "9999+99" in the old file stands for no Harvard number and is stored as empty text.
    EXPECT_EQ(VStarDb::Get().GetById(2).harvard, "");
    const VStar full = VStarDb::Get().GetById(3);
    EXPECT_EQ(full.name, "ABCDEFGHIJKL");
    EXPECT_EQ(full.harvard, "0123456789AB");
    EXPECT_EQ(full.type, "ZZZZZZZZZZZZ");
    EXPECT_EQ(full.source, "E");

    // Only the first chart of a star; unknown stars are left out.
    EXPECT_EQ(VStarDataDb::Get().Count(), 2);
    EXPECT_EQ(db::ScalarOr("select count(*) from stardata where id=1 and value='010195'", {}, -1), 1);
    EXPECT_EQ(db::ScalarOr("select count(*) from stardata where id=2 and value='123'", {}, -1), 1);

    // An imported file is renamed, so the old data stays available but is not found under its old
    // name at the next start.
    EXPECT_FALSE(wxFileExists(File("stars.db")));
    EXPECT_TRUE(wxFileExists(File("stars.db.backup")));
    EXPECT_TRUE(wxFileExists(File("chart.db.backup")));

    // A second start finds data in the tables and a new file is left alone.
    ASSERT_TRUE(WriteLegacyFile(File("stars.db"), {LegacyStarRecordOf("T UMA", "", "M", 'U')}));
    EXPECT_TRUE(UpgradeLegacyStars(m_folder, progress));
    // The count stays at 3, so T UMA was not added. The upgrade still returns true, because having
    // nothing to do is not a failure.
    EXPECT_EQ(VStarDb::Get().Count(), 3);
    EXPECT_TRUE(wxFileExists(File("stars.db")));
}

TEST_F(LegacyUpgradeTest, MissingFilesChangeNothing)
{
    // No file to import is the normal case on a new installation, so it counts as success.
    EXPECT_TRUE(UpgradeLegacyStars(m_folder, progress));
    EXPECT_TRUE(UpgradeLegacyCharts(m_folder, progress));
    EXPECT_EQ(VStarDb::Get().Count(), 0);
}

TEST_F(LegacyUpgradeTest, InstrumentsAndObservationsOfEachObserver)
{
    // An instrument record has 48 bytes: the name at 0, the type as 32 bits at 16, the status as
    // 16 bits at 20 and the parameter at 32. The number sizes are spelled out because they must
    // match the old layout byte for byte.
    LegacyRecord dobson(48), naked(48);
    dobson.Text(0, 16, "Dobson 30cm").Number<int32_t>(16, 3).Number<int16_t>(20, 1).Text(32, 16, "300/1500");
    naked.Text(0, 16, "n/e").Number<int32_t>(16, 5).Number<int16_t>(20, 0);
    ASSERT_TRUE(WriteLegacyFile(File("ABC.scope"), {dobson, naked}));
    // SS CYG is already in the table, so its observation must use id 1. NEW STAR is left out on
    // purpose, to show that the upgrade adds a star it doesn't know.
    NewStar("SS CYG").Id(1).Source("U").Add();
    // Both file versions: an archive of version 1, the current file of version 2 with a short last record.
    ASSERT_TRUE(WriteLegacyFile(File("ABC1999.arch"),
                                {LegacyObservationRecordOf("ss cyg", 2451000.5, " <11.5 ", "", "Dobson 30cm",
                                                           "P 1995", "110,123", "HMT")}));
    ASSERT_TRUE(WriteLegacyFile(File("ABC.obs"),
                                {LegacyObservationRecordOf("NEW STAR", 2452000.25, "9.8:", "Rc", "Unknown",
                                                           "#123", "COMP", "AHH")},
                                true, 8));

    // Observers are passed as three-letter codes written one after the other. XYZ has no files,
    // which is no error. Instruments go first, because an observation finds its instrument by name
    // among those already stored.
    EXPECT_TRUE(UpgradeLegacyScopes(m_folder, "ABCXYZ", progress));
    EXPECT_TRUE(UpgradeLegacyObservations(m_folder, "ABCXYZ", progress));

    EXPECT_EQ(db::ScalarOr("select count(*) from instrument where observer='ABC' and name='Dobson 30cm' and "
                           "type=3 and status=1 and parameter='300/1500'",
                           {}, -1),
              1);
    // "n/e" was written with type 5 and status 0 but arrives with type 0 and status 1, so neither
    // number is copied as it stands for this entry.
    EXPECT_EQ(db::ScalarOr("select count(*) from instrument where observer='ABC' and name='n/e' and type=0 and "
                           "status=1",
                           {}, -1),
              1);
    ASSERT_EQ(ObservationDb::Get().Count("ABC"), 2);
    // The archive is read before the current file, so the observation of 1999 gets id 1 and the
    // one from ABC.obs id 2.
    const Observation visual = ObservationDb::Get().GetById(1);
    EXPECT_EQ(visual.star, 1);
    EXPECT_EQ(visual.type, OBS_VISUAL);
    // " <11.5 " is taken apart: the blanks go, "<" sets fainter, 11.5 is the value, and its one
    // decimal becomes the precision.
    EXPECT_DOUBLE_EQ(visual.magnitude, 11.5);
    EXPECT_EQ(visual.magnitudePrecision, 1);
    EXPECT_TRUE(visual.fainter);
    EXPECT_EQ(visual.chart, "010195");
    EXPECT_EQ(visual.comparison, "110");
    EXPECT_EQ(visual.check, "123");
    EXPECT_EQ(visual.visualFlags, "UBK");
    EXPECT_EQ(VScopeDb::Get().GetById(visual.scope).name, "Dobson 30cm");
    const Observation ccd = ObservationDb::Get().GetById(2);
    // The band decides the type: "Rc" makes this a CCD observation in R, while the empty band
    // above made a visual one.
    EXPECT_EQ(ccd.type, OBS_CCD);
    EXPECT_EQ(ccd.colour, "R");
    // The colon after "9.8" marks the magnitude as uncertain.
    EXPECT_TRUE(ccd.uncertain);
    EXPECT_EQ(ccd.chart, "123");
    // An instrument name that isn't in the table gives 0 and does not stop the import.
    EXPECT_EQ(ccd.scope, 0);
    EXPECT_EQ(ccd.visualFlags, "U");
    EXPECT_EQ(VStarDb::Get().GetById(ccd.star).name, "NEW STAR");
    EXPECT_TRUE(wxFileExists(File("ABC.obs.backup")));
    EXPECT_TRUE(wxFileExists(File("ABC1999.arch.backup")));

    // An observer that has observations is skipped, and its files keep their names.
    ASSERT_TRUE(WriteLegacyFile(File("ABC.obs"), {LegacyObservationRecordOf("X", 1, "1", "", "", "", "", "")}));
    EXPECT_TRUE(UpgradeLegacyObservations(m_folder, "ABC", progress));
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    EXPECT_TRUE(wxFileExists(File("ABC.obs")));
}
