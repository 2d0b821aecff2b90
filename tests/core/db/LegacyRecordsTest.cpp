// The flat files of the releases before the database: reading records within
// their slots, and the conversions of their values.
#include "db/LegacyRecords.h"
#include "db/Observation.h"
#include "db/wxMemDb.h"
#include "support/LegacyFiles.h"
#include "support/TestEnv.h"

using LegacyRecordsTest = TesselTest;

// A reader that ran on to the next zero byte would return the type as "ZZZZZZZZZZZZF" and the name
// with the Harvard number joined to it. Each text has to end with its slot of 12 bytes.
TEST_F(LegacyRecordsTest, FullSlotsStopAtTheirEndAndTheSourceIsOneByte)
{
    // Every text fills its slot: no zero byte anywhere between the fields.
    const wxString path = env.Path("stars.db");
    ASSERT_TRUE(WriteLegacyFile(path, {LegacyStarRecordOf("ABCDEFGHIJKL", "0123456789AB", "ZZZZZZZZZZZZ", 'F'),
                                       LegacyStarRecordOf("R CAR", "9999+99", "M", 'U')}));
    wxMemDb reader(LegacyStarRecord);
    ASSERT_TRUE(reader.Load(path));
    // Without the header argument the file counts as version 1.
    EXPECT_EQ(reader.Version(), 1);
    ASSERT_EQ(reader.Count(), 2u);
    std::vector<char> record;
    // The first argument chooses between starting at the first record (false) and going on to the
    // next one (true). The result is 0 when a record was read and -1 past the last.
    ASSERT_EQ(reader.ReadNext(false, record), 0);
    const LegacyStar full = ReadLegacyStar(record);
    EXPECT_EQ(full.name, "ABCDEFGHIJKL");
    EXPECT_EQ(full.harvard, "0123456789AB");
    EXPECT_EQ(full.type, "ZZZZZZZZZZZZ");
    EXPECT_EQ(full.source, "F");
    ASSERT_EQ(reader.ReadNext(true, record), 0);
    EXPECT_EQ(ReadLegacyStar(record).name, "R CAR");
    EXPECT_EQ(reader.ReadNext(true, record), -1);
    // Starting again gives the first record.
    ASSERT_EQ(reader.ReadNext(false, record), 0);
    EXPECT_EQ(ReadLegacyStar(record).name, "ABCDEFGHIJKL");
}

TEST_F(LegacyRecordsTest, VersionTwoHeaderAndAShortLastRecord)
{
    // The last two arguments of WriteLegacyFile ask for the version 2 header and cut 8 bytes off
    // the end of the file.
    const wxString path = env.Path("ABC.obs");
    // Full-length texts again; the file ends 40 bytes into the last record's letters.
    ASSERT_TRUE(WriteLegacyFile(path,
                                {LegacyObservationRecordOf("SS CYG", 2451000.5, "<11.5", "mv", "Dobson 30cm",
                                                           "P 1995", "110,123", "HMT"),
                                 LegacyObservationRecordOf("LONGSTARNAME", 2452000.25, "9.8:   X", "CCD(V)",
                                                           "SIXTEEN-CHARS-XX", "#1234567", "COMP1234,CHECK78",
                                                           std::string(32, 'B'))},
                                true, 8));
    wxMemDb reader(LegacyObservationRecord);
    ASSERT_TRUE(reader.Load(path));
    EXPECT_EQ(reader.Version(), 2);
    // (8 + 240 - 8) / 120: both records, the second zero-filled at its end.
    ASSERT_EQ(reader.Count(), 2u);
    std::vector<char> record;
    ASSERT_EQ(reader.ReadNext(false, record), 0);
    const LegacyObservation first = ReadLegacyObservation(record);
    EXPECT_EQ(first.star, "SS CYG");
    EXPECT_DOUBLE_EQ(first.jd, 2451000.5);
    EXPECT_EQ(first.magnitude, "<11.5");
    EXPECT_EQ(first.visualLetters, "HMT");
    ASSERT_EQ(reader.ReadNext(true, record), 0);
    // The short record still comes back at full size, so the field readers can use the same
    // offsets as for a complete one.
    ASSERT_EQ(record.size(), LegacyObservationRecord);
    const LegacyObservation last = ReadLegacyObservation(record);
    EXPECT_EQ(last.star, "LONGSTARNAME");
    // The blanks inside the text and the colon are kept. Reading a record only cuts it into
    // fields; the meaning of the magnitude is worked out in the upgrade.
    EXPECT_EQ(last.magnitude, "9.8:   X");
    EXPECT_EQ(last.band, "CCD(V)");
    EXPECT_EQ(last.scope, "SIXTEEN-CHARS-XX");
    EXPECT_EQ(last.chart, "#1234567");
    // These 16 characters fill the slot. Comparison and check star are still one text here and are
    // split at the comma in the upgrade.
    EXPECT_EQ(last.comparison, "COMP1234,CHECK78");
    // 32 letters were written and the last 8 are missing from the file. The zeros in their place
    // end the text after 24.
    EXPECT_EQ(last.visualLetters, std::string(24, 'B'));
}

TEST_F(LegacyRecordsTest, MissingFileAndFieldsOutsideTheRecordReadEmpty)
{
    wxMemDb reader(LegacyScopeRecord);
    EXPECT_FALSE(reader.Load(env.Path("none.scope")));
    std::vector<char> record;
    // After a failed Load the reader behaves like an empty file, so a loop over the records simply
    // does not start.
    EXPECT_EQ(reader.ReadNext(false, record), -1);
    // Offset 8 of 10 bytes leaves two bytes of the 16 asked for, and offset 12 leaves none. The
    // length is cut to what the record holds, so nothing is read past its end.
    EXPECT_EQ(LegacyText(std::vector<char>(10, 'A'), 8, 16), "AA");
    EXPECT_EQ(LegacyText(std::vector<char>(10, 'A'), 12, 4), "");
    // Five bytes cover part of the name and nothing of the type, so the name is what is there and
    // the number falls back to 0.
    const LegacyScope scope = ReadLegacyScope(std::vector<char>(5, 'n'));
    EXPECT_EQ(scope.name, "nnnnn");
    EXPECT_EQ(scope.type, 0);
}

TEST(LegacyConversionsTest, ChartsLettersAndBands)
{
    // "S 12345" loses its prefix but "Sample" stays whole, so a leading S alone is not enough to
    // be taken for one.
    const std::pair<const char*, const char*> charts[] = {
        {"P 1995", "010195"}, {"S 12345", "12345"}, {"#123", "123"}, {"ABC1234", "ABC1234"}, {"Sample", "Sample"},
        {"", ""},
    };
    for (const auto& c : charts)
        EXPECT_EQ(ConvertChartId(c.first), c.second) << c.first;
    // H, M and T become U, B and K. In "AHH" the repeated result is written once, giving "U".
    // Letters already valid keep their order, and unknown ones such as x and Q are dropped.
    const std::pair<const char*, const char*> letters[] = {
        {"HMT", "UBK"}, {"AHH", "U"}, {"BUWLDYKSZIV", "BUWLDYKSZIV"}, {"xQ", ""},
    };
    for (const auto& c : letters)
        EXPECT_EQ(ConvertVisualFlags(c.first), c.second) << c.first;
    // The filter is taken out of the brackets, so "PEP(V)" gives "V", but "CCD(O)" gives "CR", the
    // same as a plain "C". A visual "mv" becomes the empty band, which is how visual observations
    // are stored.
    const std::pair<const char*, const char*> bands[] = {
        {"Rc", "R"}, {"Ic", "I"}, {"C", "CR"}, {"mv", ""}, {"mpg", "p"}, {"PEP(V)", "V"}, {"CCD(O)", "CR"},
        {"V", "V"}, {"", ""},
    };
    for (const auto& c : bands)
        EXPECT_EQ(ConvertLegacyBand(c.first), c.second) << c.first;
}
