// The chart dialog's checks: which identifiers are chart dates, the century of a date, and refused dates.
#include "catalog/ChartChecks.h"
#include "support/TestEnv.h"

namespace
{
const wxDateTime Today(15, wxDateTime::Jun, 2025);

ChartCheck Check(const wxString& id, wxString* stored = nullptr)
{
    ChartFields fields;
    fields.chartId = id;
    const ChartCheck check = CheckChartFields(fields, Today);
    if (stored)
        *stored = fields.chartId;
    return check;
}
}  // namespace

TEST(ChartChecksTest, TwoDigitYearsNeverNameAYearInTheFuture)
{
    EXPECT_EQ(ChartDateYear(0, 2025), 2000);
    EXPECT_EQ(ChartDateYear(25, 2025), 2025);
    EXPECT_EQ(ChartDateYear(26, 2025), 1926);
    EXPECT_EQ(ChartDateYear(98, 2025), 1998);
    // The window moves with the calendar.
    EXPECT_EQ(ChartDateYear(26, 2026), 2026);
    EXPECT_EQ(ChartDateYear(99, 2099), 2099);
}

TEST(ChartChecksTest, OnlySixCharacterNumbersAreChartDates)
{
    const struct
    {
        const char* id;
        bool date;
    } cases[] = {
        {"981015", true}, {"+01231", true}, {"-81015", true}, {"1998", false},   {"19981015", false},
        {"98O101", false}, {"X27ABC", false}, {"98101+", false}, {"", false}, {"12 456", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsChartDate(c.id), c.date) << c.id;
}

TEST(ChartChecksTest, IdentifiersAreAcceptedUnlessEmptyOrABadDate)
{
    const struct
    {
        const char* id;
        ChartCheck check;
    } cases[] = {
        {"981015", ChartCheck::Ok},            // 1998
        {"000229", ChartCheck::Ok},            // 2000 was a leap year
        {"260101", ChartCheck::Ok},            // 1926: the oldest year reached in 2025
        {"250615", ChartCheck::Ok},            // today
        {"+01231", ChartCheck::Ok},            // 2000-12-31 after a plus sign
        {"250616", ChartCheck::BadChartDate},  // tomorrow
        {"991301", ChartCheck::BadChartDate},  // month 13
        {"990132", ChartCheck::BadChartDate},  // day 32
        {"990229", ChartCheck::BadChartDate},  // 1999 was no leap year
        {"981000", ChartCheck::BadChartDate},  // day 0
        {"-81015", ChartCheck::BadChartDate},  // a negative number names no date
        {"1998", ChartCheck::Ok},              // four digits: no date
        {"98O101", ChartCheck::Ok},            // a letter among the digits: no date
        {"X27ABC", ChartCheck::Ok},
        {"", ChartCheck::NoChartId},
        {"   ", ChartCheck::NoChartId},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.id), c.check) << c.id;
}

TEST(ChartChecksTest, AcceptedIdentifiersLoseTheBlanksAtTheirEnds)
{
    wxString stored;
    // A date with blanks around it is still read as a date.
    EXPECT_EQ(Check(" 991301 ", &stored), ChartCheck::BadChartDate);
    EXPECT_EQ(Check("  X27 ABC ", &stored), ChartCheck::Ok);
    EXPECT_EQ(stored, "X27 ABC");
}

TEST(ChartChecksTest, ATypedStarNameIsRequiredFirst)
{
    ChartFields fields;
    fields.typedStar = true;
    fields.starName = "  ";
    EXPECT_EQ(CheckChartFields(fields, Today), ChartCheck::NoStar);
    fields.starName = "r car";
    EXPECT_EQ(CheckChartFields(fields, Today), ChartCheck::NoChartId);
    // A star given by the caller is not checked here.
    fields.typedStar = false;
    fields.starName.clear();
    fields.chartId = "X27";
    EXPECT_EQ(CheckChartFields(fields, Today), ChartCheck::Ok);
}
