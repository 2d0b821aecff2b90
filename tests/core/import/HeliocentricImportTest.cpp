// Files dated in HJD import with the JDs they were made from; reference HJDs computed here with ERFA.
#include "db/ObservationDb.h"
#include "import/FileImport.h"
#include "import/ImportFormats.h"
#include "support/NewStar.h"
#include "support/DataArchiveFixture.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
// The HJD of a UTC JD at the J2000 position, the Earth taken at its TDB
// (via TAI and TT; TDB - TT is under 2 ms).
double ReferenceHjd(double jd, double raDegrees, double decDegrees)
{
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0;
    EXPECT_EQ(eraUtctai(jd, 0, &tai1, &tai2), 0);
    EXPECT_EQ(eraTaitt(tai1, tai2, &tt1, &tt2), 0);
    double helio[2][3];
    double bary[2][3];
    eraEpv00(tt1, tt2, helio, bary);
    double star[3];
    eraS2c(raDegrees * ERFA_DD2R, decDegrees * ERFA_DD2R, star);
    return jd + eraPdp(helio[0], star) * ERFA_AULT / ERFA_DAYSEC;
}

std::string Decimal(double value, int decimals)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

class HeliocentricImportTest : public TesselTest
{
protected:
    void SetUp() override { ssCyg = NewStar("SS CYG").Harvard("2138+43").Type("M").Add(); }

    DataArchiveFixture lists{env.Path("resources")};
    importtest::RecordingProgress progress;
    int ssCyg = -1;
};
}  // namespace

TEST_F(HeliocentricImportTest, HjdFileImportsBackToTheJdsWithinASecond)
{
    // SS Cyg's position in the shipped elements; dates across the year, when
    // the correction runs from about -8 to +8 minutes.
    const double jds[] = {2456293.61234, 2456385.40001, 2456480.52, 2456570.3333, 2456660.7};
    std::string file = "#TYPE=EXTENDED\n#OBSCODE=ABC\n#DELIM=,\n#DATE=HJD\n";
    for (double jd : jds)
        file += "SS CYG," + Decimal(ReferenceHjd(jd, 325.67797, 43.59332), 5) +
                ",11.234,0.012,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na\n";
    file += "NOVA NEW 1," + Decimal(2456300.5, 5) + ",9.1,0.02,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na\n";
    const wxString path = env.Path("hjd.extended.aavso");
    importtest::WriteFile(path, file);

    FileImport importer(progress);
    std::unique_ptr<ObservationParser> parser = MakeParser(IMPORT_FILE, path);
    parser->scopeRecord.id = 7;
    const ImportedFile imported = importer.Run(path, *parser, "ABC");
    EXPECT_EQ(imported.stored, 5);
    // A star the import had to create has no position: that record is refused, saying why.
    ASSERT_EQ(imported.errors.size(), 1u);
    EXPECT_TRUE(imported.errors[0].Contains("NOVA NEW 1")) << imported.errors[0];
    EXPECT_TRUE(imported.errors[0].Contains("HJD")) << imported.errors[0];

    const ObservationList list = ObservationDb::Get().Query(0, 0, "=SS CYG", SORT_BY_JD, "ABC");
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_LT(std::fabs(list[i].jd - jds[i]) * ERFA_DAYSEC, 1.0) << Decimal(jds[i], 5);
}
