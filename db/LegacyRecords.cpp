// The records of the flat files of the releases before the database, and
// the conversions their values need on the way into the tables.
#include "db/LegacyRecords.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace
{
// Copies the bytes instead of casting a pointer, because a field may lie at an offset that is not
// aligned for T. The value is taken in the byte order of the machine. A field that would reach
// past the end of a short record gives 0.
template <class T>
T LegacyNumber(const std::vector<char>& record, size_t offset)
{
    T value{};
    if (offset + sizeof value <= record.size())
        std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}
}  // namespace

wxString LegacyText(const std::vector<char>& record, size_t offset, size_t length)
{
    // Must come before the subtraction below: the sizes are unsigned, so an offset past the end
    // would wrap to a huge room.
    if (offset >= record.size())
        return wxString();
    const size_t room = std::min(length, record.size() - offset);
    const char* start = record.data() + offset;
    const void* zero = std::memchr(start, '\0', room);
    const size_t used = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : room;
    static wxCSConv codePage(wxFONTENCODING_CP1250);
    return wxString(start, codePage, used);
}

LegacyStar ReadLegacyStar(const std::vector<char>& record)
{
    LegacyStar star;
    star.name = LegacyText(record, 0, 12);
    star.harvard = LegacyText(record, 12, 12);
    star.type = LegacyText(record, 24, 12);
    star.source = LegacyText(record, 36, 1);
    return star;
}

LegacyChart ReadLegacyChart(const std::vector<char>& record)
{
    return {LegacyText(record, 0, 10), LegacyText(record, 10, 70)};
}

LegacyScope ReadLegacyScope(const std::vector<char>& record)
{
    // Bytes 22 to 31 are not read: the status ends at 21 and the parameter starts at 32, its 16
    // bytes filling the record to 48.
    LegacyScope scope;
    scope.name = LegacyText(record, 0, 16);
    scope.type = LegacyNumber<int32_t>(record, 16);
    scope.status = LegacyNumber<int16_t>(record, 20);
    scope.parameter = LegacyText(record, 32, 16);
    return scope;
}

LegacyObservation ReadLegacyObservation(const std::vector<char>& record)
{
    // Bytes 0 to 3 and 24 to 27 are not read; the last field ends at 88 + 32 = 120, the record
    // length.
    LegacyObservation obs;
    obs.star = LegacyText(record, 4, 12);
    obs.jd = LegacyNumber<double>(record, 16);
    obs.magnitude = LegacyText(record, 28, 8);
    obs.band = LegacyText(record, 36, 8);
    obs.scope = LegacyText(record, 44, 16);
    obs.chart = LegacyText(record, 60, 8);
    obs.comparison = LegacyText(record, 68, 16);
    obs.remarks = LegacyText(record, 84, 4);
    obs.visualLetters = LegacyText(record, 88, 32);
    return obs;
}

wxString ConvertChartId(const wxString& chart)
{
    if (chart.StartsWith("P") || chart.StartsWith("S"))
    {
        // Mid(2) drops the letter and the character after it: "P 1995" gives "1995", four digits,
        // so the result is "0101" plus "95". Text that is no number falls through and stays as it
        // is.
        const wxString number = chart.Mid(2);
        long value = 0;
        if (!number.empty() && number.ToLong(&value))
            return number.length() == 4 ? "0101" + number.Right(2) : number;
    }
    if (chart.StartsWith("#"))
        return chart.Mid(1);
    return chart;
}

wxString ConvertLegacyBand(const wxString& band)
{
    static const std::map<wxString, wxString> bands{
        {"Rc", "R"},      {"Ic", "I"},      {"C", "CR"},      {"mv", ""},       {"mpv", "p"},     {"mpg", "p"},
        {"PEP", "CR"},    {"PEP(V)", "V"},  {"PEP(U)", "U"},  {"PEP(B)", "B"},  {"CCD", "CR"},    {"CCD(V)", "V"},
        {"CCD(U)", "U"},  {"CCD(B)", "B"},  {"CCD(R)", "R"},  {"CCD(O)", "CR"},
    };
    // The match is exact, case included; a band that is not in the map passes unchanged.
    const auto found = bands.find(band);
    return found == bands.end() ? band : found->second;
}
