// The status-bar clock text: longitude reading, layout, sidereal time and Moon letter.
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "astro/StationCoordinates.h"
#include "astro/wxAstroTime.h"
#include "shell/StatusClock.h"

#include "support/TestEnv.h"

#include <wx/tokenzr.h>

namespace
{
// Checks the status clock's text for fixed moments, so that the expected values never move, and
// the reading of the longitude it depends on. The text is split at '|' into date and time, Julian
// date and Moon; a readable longitude adds the sidereal time before the Moon, which makes four
// fields instead of three. The last test calls the form without arguments, which depends on the
// current observer and the stored settings.
wxAstroTime AtUT(int y, int mo, int d, int h, int mi, int s)
{
    wxAstroTime t;
    t.SetUT(y, mo, d, h, mi, s);
    return t;
}

wxArrayString Fields(const wxString& text)
{
    // Empty fields are kept, also at the end, so a stray separator shows up as a wrong count.
    return wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
}

// Seconds of the day in an "hh:mm:ss" text.
int Seconds(const wxString& hms)
{
    long h = 0, m = 0, s = 0;
    const wxArrayString parts = wxStringTokenize(hms, ":");
    // ASSERT_EQ cannot be used in a function that returns a value, so the size is tested again
    // before the parts are read; a malformed text counts as 0 seconds.
    EXPECT_EQ(parts.size(), 3u) << hms;
    if (parts.size() == 3)
    {
        parts[0].ToLong(&h);
        parts[1].ToLong(&m);
        parts[2].ToLong(&s);
    }
    return static_cast<int>(h * 3600 + m * 60 + s);
}
}  // namespace

TEST(ParseLongitude, ReadsLettersSignsAndBothSeparators)
{
    // West is negative, letters work in either case and blanks around the text are ignored. The
    // range is closed: E180 is read, W181 is refused.
    const struct
    {
        const char* text;
        bool ok;
        double east;
    } cases[] = {
        {"E19.0", true, 19.0},   {"W5.5", true, -5.5},   {"E19,5", true, 19.5}, {"w5,5", true, -5.5},
        {" E19.0 ", true, 19.0}, {"+19", true, 19.0},    {"-5.5", true, -5.5},  {"19", true, 19.0},
        {"W0.0", true, 0.0},     {"E180", true, 180.0},  {"garbage", false, 0}, {"", false, 0},
        {"E", false, 0},         {"E19x", false, 0},     {"EW19", false, 0},    {"W181", false, 0},
        {"E19.0.1", false, 0},
    };
    for (const auto& c : cases)
    {
        // No longitude can have this value, so finding it unchanged proves that a failed reading
        // wrote nothing.
        double east = 12345;
        EXPECT_EQ(ParseLongitude(c.text, east), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(east, c.east) << c.text;
        else
            EXPECT_EQ(east, 12345) << "a failed reading must not touch the result: " << c.text;
    }
}

TEST(StatusClockText, ShowsLocalTimeJdAndMoonWithoutALongitude)
{
    ScopedTimeZone zone("Europe/Budapest");
    // 20:15:07 UT is 21:15:07 CET; the Moon wanes a week after full moon.
    const wxString text = StatusClockText(AtUT(2024, 3, 1, 20, 15, 7), "garbage");
    const wxArrayString fields = Fields(text);
    // Must stop the test on failure, since the lines below index the fields.
    ASSERT_EQ(fields.size(), 3u) << text;
    EXPECT_EQ(fields[0], "2024.03.01 21:15:07 ");
    // The Julian date follows UT, not the local time beside it: 20:15:07 is 72907 of 86400
    // seconds, 0.8438 of a day, and added to 2460370.5 at 0h this gives 2460371.3438.
    EXPECT_EQ(fields[1], " JD 2460371.3438 ");
    EXPECT_TRUE(fields[2].StartsWith(" Moonphase: ")) << text;
    EXPECT_TRUE(fields[2].EndsWith("% D")) << text;
}

TEST(StatusClockText, MoonLetterFollowsWaxing)
{
    ScopedTimeZone zone("UTC");
    // First quarter falls on 2024-03-17: two days before it the Moon waxes, about 40% lit.
    const wxString text = StatusClockText(AtUT(2024, 3, 15, 0, 0, 0), "");
    EXPECT_TRUE(text.EndsWith("% W")) << text;
    const wxAstroTime t = AtUT(2024, 3, 15, 0, 0, 0);
    EXPECT_TRUE(text.EndsWith(wxString::Format("Moonphase: %2.0f%% W", t.MoonPhase(nullptr) * 100))) << text;
}

TEST(StatusClockText, SiderealTimeFollowsTheLongitudeEastPositive)
{
    ScopedTimeZone zone("Europe/Budapest");
    const wxAstroTime moment = AtUT(2024, 3, 1, 20, 15, 7);
    const wxArrayString east = Fields(StatusClockText(moment, "E19.0"));
    const wxArrayString west = Fields(StatusClockText(moment, "W5.5"));
    ASSERT_EQ(east.size(), 4u);
    ASSERT_EQ(west.size(), 4u);
    ASSERT_TRUE(east[2].StartsWith(" Sideral Time: "));
    // Cuts at the first colon, the one that ends the label, and so keeps those inside the time;
    // the two Trim calls clear the right and the left end.
    const wxString eastTime = east[2].AfterFirst(':').Trim(true).Trim(false);
    const wxString westTime = west[2].AfterFirst(':').Trim(true).Trim(false);

    int h, m, s;
    moment.SiderealTimeHMS(19.0, h, m, s);
    EXPECT_EQ(eastTime, wxString::Format("%02d:%02d:%02d", h, m, s));
    // 24.5 degrees between the stations are 1 h 38 min of sidereal time.
    const int difference = (Seconds(eastTime) - Seconds(westTime) + 86400) % 86400;
    // 24.5 degrees at 15 degrees an hour are 98 minutes, or 5880 seconds. One second of tolerance
    // is needed because both texts hold whole seconds only.
    EXPECT_NEAR(difference, 98 * 60, 1);
}

using StatusClockObserverTest = TesselTest;

TEST_F(StatusClockObserverTest, UsesTheCurrentObserversLongitude)
{
    // Has to come before an observer is set below.
    EXPECT_EQ(Fields(StatusClockText()).size(), 3u) << "no observer, no sidereal time";

    VConfig::Get().Write(cfg::UserLongitude("ABC"), "E19.0");
    SetCurrentObserver("ABC");
    const wxArrayString fields = Fields(StatusClockText());
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_TRUE(fields[2].StartsWith(" Sideral Time: "));

    SetCurrentObserver("XYZ");  // no longitude stored
    // The longitude of ABC must not linger after the change of observer.
    EXPECT_EQ(Fields(StatusClockText()).size(), 3u);
}
