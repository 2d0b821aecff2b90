// Fuzz target: the time rules. Keys typed into the Julian Date and time-of-day
// fields, calendar dates and Julian Dates through wxAstroTime in several
// zones, and station coordinates, all taken from the input.
#include "FuzzSupport.h"
#include "app/VConfig.h"
#include "astro/StationCoordinates.h"
#include "astro/wxAstroTime.h"
#include "entry/JdEditLogic.h"
#include "entry/TimeFieldLogic.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/defs.h>

#include <ctime>

namespace
{
// Keys typed into the JD field at carets and selections of the input's
// choosing: whatever is let through leaves a text of the field's form (a
// step may go past seven digits, as the field allows).
void TypeJd(FuzzedDataProvider& input)
{
    wxString text;
    bool stepped = false;
    const int keys = input.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < keys; ++i)
    {
        const long length = static_cast<long>(text.length());
        long from = input.ConsumeIntegralInRange<long>(0, length);
        long to = input.ConsumeIntegralInRange<long>(from, length);
        const int key = input.PickValueInArray({int('0'), int('1'), int('5'), int('9'), int('.'), int(','), int('-'),
                                                int('e'), int(' '), int(WXK_UP), int(WXK_DOWN), int(WXK_PAGEUP),
                                                int(WXK_PAGEDOWN), int(WXK_BACK)});
        const JdKeyAction action = JdKeyFor(text, from, to, key);
        // Only printable characters are typed into the text; other keys move the caret.
        if (action.kind == JdKeyAction::PASS && key >= ' ' && key < 127)
            text = text.Left(from) + wxUniChar(key) + text.Mid(to);
        else if (action.kind == JdKeyAction::STEP)
        {
            const int precision = JdPrecision(text);
            const double step = JdStep(precision);
            text = FormatJd(SteppedJd(ParseNumber(text), step, action.steps * step), precision);
            stepped = true;
        }
    }
    if (stepped)
        return;
    const wxString integer = text.BeforeFirst('.').BeforeFirst(',');
    fuzz::Require(integer.length() <= static_cast<size_t>(JdIntegerDigits));
    fuzz::Require(text.Freq('.') + text.Freq(',') <= 1);
    fuzz::Require(JdPrecision(text) <= JdMaxPrecision);
}

// Keys on the time-of-day field: its buffer keeps its shape and the time its range.
void TypeTime(FuzzedDataProvider& input)
{
    TimeFieldLogic field;
    field.SetTime(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
    const int keys = input.ConsumeIntegralInRange(0, 32);
    for (int i = 0; i < keys; ++i)
    {
        if (input.ConsumeBool())
            field.MoveToField(input.ConsumeIntegralInRange(-2, 4));
        else
            field.OnKey(input.PickValueInArray({int('0'), int('2'), int('5'), int('9'), int(' '), int('a'),
                                                int(WXK_HOME), int(WXK_END), int(WXK_LEFT), int(WXK_RIGHT),
                                                int(WXK_UP), int(WXK_DOWN), int(WXK_BACK), int(WXK_DELETE)}));
        fuzz::Require(field.GetBuffer().length() == 8);
        fuzz::Require(field.GetField() >= 0 && field.GetField() <= 2);
    }
    field.Reformat();
    int hours = 0, minutes = 0, seconds = 0;
    field.GetTime(hours, minutes, seconds);
    fuzz::Require(hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60);
}

// A calendar moment in UT comes back as it was set; a Julian Date the JD
// field can hold is shown in every form.
void Calendar(FuzzedDataProvider& input)
{
    const int year = input.ConsumeIntegralInRange(1600, 3000);
    const int month = input.ConsumeIntegralInRange(1, 12);
    const int day = input.ConsumeIntegralInRange(1, 31);
    const int hour = input.ConsumeIntegralInRange(0, 23);
    const int minute = input.ConsumeIntegralInRange(0, 59);
    const int second = input.ConsumeIntegralInRange(0, 59);
    wxAstroTime time;
    if (IsValidDate(year, month, day))
    {
        time.SetUT(year, month, day, hour, minute, second);
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        time.GetUT(y, mo, d, h, mi, s);
        fuzz::Require(y == year && mo == month && d == day && h == hour && mi == minute && s == second);
        time.SetLocal(year, month, day, hour, minute, second);
        time.GetLocal(y, mo, d, h, mi, s);
        CalendarToJD(year, month, day, hour, minute, second, input.ConsumeBool());
    }
    time.SetJD(input.ConsumeFloatingPointInRange(0.0, 9999999.9999));
    for (int flags = 0; flags < 16; ++flags)
        time.Format(flags);
    time.SiderealTime(input.ConsumeFloatingPointInRange(-180.0, 180.0));
    bool waxing = false;
    time.MoonPhase(&waxing);
    IsSummerTimeChangeNight(time.GetJD());
}

void StationText(FuzzedDataProvider& input)
{
    const wxUniChar separator = input.ConsumeBool() ? '.' : ',';
    const wxString longitude = wxString::FromUTF8(input.ConsumeRandomLengthString(24));
    const wxString latitude = wxString::FromUTF8(input.ConsumeRandomLengthString(24));
    IsValidLongitude(longitude, separator);
    IsValidLatitude(latitude, separator);
    CheckStation(longitude, latitude, separator);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    wxSetEnv("TZ", input.PickValueInArray({"UTC", "Europe/Budapest", "America/New_York", "Australia/Lord_Howe",
                                           "Pacific/Chatham", "Asia/Kathmandu"}));
    tzset();
    TypeJd(input);
    TypeTime(input);
    Calendar(input);
    StationText(input);
    return 0;
}
