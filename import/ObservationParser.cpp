// What the readers of observation files share.
#include "import/ObservationParser.h"

#include "entry/NormalizeStarName.h"

#include <wx/intl.h>

#include <charconv>
#include <cmath>
#include <map>

namespace
{
// Julian Dates outside this range are no dates of an observation (AD 2 to 3501).
const double FirstJd = 1000000;
const double LastJd = 3000000;
// The largest precision a record keeps.
const int MaxPrecision = 9;

// Band names of other programs and of the AAVSO files, and the program's own.
const std::map<wxString, wxString>& BandNames()
{
    // Built once, on the first call. The keys are matched with their case, so "Rc" is found and
    // "RC" is not; an empty value means the record gets no band name.
    static const std::map<wxString, wxString> bands{
        {"TG", "g"},      {"TR", "r"},      {"TB", "b"},      {"Rc", "R"},      {"Ic", "I"},
        {"C", "CR"},      {"mv", ""},       {"mpv", "p"},     {"mpg", "p"},     {"PEP", "CR"},
        {"PEP(V)", "V"},  {"PEP(U)", "U"},  {"PEP(B)", "B"},  {"CCD", "CR"},    {"CCD(V)", "V"},
        {"CCD(U)", "U"},  {"CCD(B)", "B"},  {"CCD(R)", "R"},  {"CCD(O)", "CR"}, {"na", ""},
        // The AAVSO's name of the Sloan z filter, the band list's Z.
        {"SZ", "Z"}};
    return bands;
}

void EmptyWhen(wxString& field, const wxStringCharType* placeholder)
{
    if (field == placeholder)
        field.clear();
}

// Tells SplitFields whether a run of delimiters counts as one, which holds only when all of them
// are blanks or tabs.
bool IsDelimiterBlank(const wxString& delimiters)
{
    for (const wxUniChar c : delimiters)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}
}  // namespace

wxString ImportedBandName(const wxString& band)
{
    const auto name = BandNames().find(band);
    return name != BandNames().end() ? name->second : band;
}

// The cast assigns only the Observation part of the object, so what a reader learned from the
// headers, such as its delimiter, survives from record to record.
void ObservationParser::StartRecord()
{
    static_cast<Observation&>(*this) = Observation();
    scope = scopeRecord.id;
}

// Needs type to be set, as the placeholders differ: "000" stands for no star only in a visual
// record and is left alone in a CCD one. The comparison is exact, so "NA" stays.
void ObservationParser::CleanPlaceholders()
{
    if (type == OBS_CCD)
    {
        colour = ImportedBandName(colour);
        EmptyWhen(comparison, wxS("na"));
        EmptyWhen(comparisonMagnitude, wxS("na"));
        EmptyWhen(check, wxS("na"));
        EmptyWhen(checkMagnitude, wxS("na"));
    }
    else
    {
        EmptyWhen(comparison, wxS("000"));
        EmptyWhen(comparison, wxS("na"));
        EmptyWhen(check, wxS("000"));
        EmptyWhen(check, wxS("na"));
    }
    EmptyWhen(chart, wxS("999999"));
    EmptyWhen(chart, wxS("na"));
    EmptyWhen(remarks, wxS("na"));
}

wxString ObservationParser::SetName(const wxString& text)
{
    if (!IsStorableStarName(text))
        return wxString::Format(_("The star name '%s' cannot be stored."), text);
    starName = text;
    return wxEmptyString;
}

// The decimals typed become the precision: "2454466.50" gives 2, as the trailing zero counts.
wxString ObservationParser::SetJd(const wxString& text)
{
    double value = 0;
    int decimals = 0;
    if (!ReadDecimal(text, value, &decimals))
        return wxString::Format(_("The date '%s' is not a number."), text);
    return SetComputedJd(value, decimals, text);
}

wxString ObservationParser::SetComputedJd(double value, int decimals, const wxString& text)
{
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(value >= FirstJd && value <= LastJd))
        return wxString::Format(_("The date '%s' is no Julian Date between 1000000 and 3000000."), text);
    jd = value;
    jdPrecision = std::min(decimals, MaxPrecision);
    return wxEmptyString;
}

// Keeps two texts: typed, with its marks, goes to SetMagnitudeText, while number is the bare value
// used to check it. "<14,5" becomes "<14.5" and "14.5".
wxString ObservationParser::SetMagnitude(const wxString& text)
{
    wxString typed = text;
    typed.Trim(true).Trim(false);
    // Only the first comma is replaced; a second one makes ReadDecimal refuse the text.
    typed.Replace(wxS(","), wxS("."), false);
    // The number itself, between a leading "<" and a trailing ":".
    wxString number = typed;
    const bool lessThan = number.StartsWith(wxS("<"), &number);
    // The colon is removed only without a "<", so "<14.5:" still has its colon when it reaches
    // ReadDecimal and is refused.
    if (!lessThan && number.EndsWith(wxS(":"), &number))
        number.Trim(true);
    number.Trim(false);
    double value = 0;
    int decimals = 0;
    if (!ReadDecimal(number, value, &decimals))
        return wxString::Format(_("The magnitude '%s' is not a number."), text);
    if (number.find('.') == wxString::npos)
    {
        // 12 is read as 12.0, 12: as 12.0 with its mark.
        const size_t at = typed.find(number);
        // The zero goes right behind the digits, before any mark: in "12:" the number is at 0 with
        // length 2, which gives "12.0:", and "<13" gives "<13.0".
        typed.insert(at + number.length(), wxS(".0"));
    }
    SetMagnitudeText(typed);
    magnitudePrecision = std::min(magnitudePrecision, MaxPrecision);
    return wxEmptyString;
}

void ObservationParser::SetVisualCodes(const wxString& codes)
{
    visualFlags = ConvertVisualFlags(codes);
    if (!fainter && visualFlags.Contains(wxS("Z")))
        uncertain = true;
}

// Each character of the delimiters separates on its own. With a comma "a,,b" gives three fields,
// the middle one empty; with a blank "a  b" gives two. An empty line gives none.
wxArrayString SplitFields(const wxString& line, const wxString& delimiters)
{
    wxArrayString fields;
    const bool blank = IsDelimiterBlank(delimiters);
    size_t from = 0;
    for (;;)
    {
        const size_t at = line.find_first_of(delimiters, from);
        const size_t end = at == wxString::npos ? line.length() : at;
        // The rest of the line is added even when empty; if it is, the loop that removes empty
        // fields at the end takes it away again.
        if (at == wxString::npos || !blank || end > from)
            fields.Add(line.substr(from, end - from));
        if (at == wxString::npos)
            break;
        from = at + 1;
    }
    // Empty fields at the end do not count.
    while (!fields.empty() && fields.Last().Strip(wxString::both).empty())
        fields.RemoveAt(fields.size() - 1);
    for (wxString& f : fields)
        f.Trim(true).Trim(false);
    return fields;
}

// Accepts an optional sign, digits and one point or comma, but no blanks or exponent. On false,
// value and decimals are left untouched.
bool ReadDecimal(const wxString& text, double& value, int* decimals)
{
    std::string plain;
    int digits = 0;
    // -1 means no point yet; from 0 on it counts the digits behind it. "12.50" ends at 2, and "12"
    // stays at -1, reported as 0 decimals.
    int afterPoint = -1;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
        {
            ++digits;
            if (afterPoint >= 0)
                ++afterPoint;
            plain += static_cast<char>(c.GetValue());
        }
        else if ((c == '.' || c == ',') && afterPoint < 0)
        {
            afterPoint = 0;
            plain += '.';
        }
        else if ((c == '-' || c == '+') && i == 0)
            plain += static_cast<char>(c.GetValue());
        else
            return false;
    }
    // At least one digit also means plain is not empty when its first character is looked at
    // below.
    if (digits == 0 || digits > 30)
        return false;
    // Read as in the C locale, without a detour through wxString; from_chars takes no "+".
    double read = 0;
    const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
    const char* last = plain.data() + plain.size();
    const std::from_chars_result parsed = std::from_chars(first, last, read);
    // The whole text has to be used up, so a number read only in part is refused.
    if (parsed.ec != std::errc() || parsed.ptr != last || !std::isfinite(read))
        return false;
    value = read;
    if (decimals)
        *decimals = afterPoint < 0 ? 0 : afterPoint;
    return true;
}
