// What a typed magnitude and magnitude error may look like, and their normalised texts.
#include "entry/MagnitudeRules.h"

#include "app/VConfig.h"

namespace
{
const wxString FainterMarks = "<>()";

bool IsDigits(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A number of digits with at most one '.'.
bool IsDecimal(const wxString& text)
{
    const size_t point = text.find('.');
    if (point == wxString::npos)
        return IsDigits(text);
    return IsDigits(text.Left(point)) && IsDigits(text.Mid(point + 1));
}

// The decimals a text shows: the digits after its '.', 0 without one.
size_t DecimalsOf(const wxString& text)
{
    const size_t point = text.find('.');
    if (point == wxString::npos)
        return 0;
    size_t count = 0;
    for (size_t i = point + 1; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++count;
    return count;
}

// One or two integer digits: ".5" and "123.4" are typing slips, not magnitudes.
bool PointInPlace(const wxString& text)
{
    const size_t point = text.find('.');
    return point == 1 || point == 2;
}
}  // namespace

bool NormalizeMagnitude(wxString& text, bool allowMarks, ObservationType type)
{
    const bool ccd = type == OBS_CCD;
    wxString number = text;
    bool fainter = false;
    bool uncertain = false;
    number.Trim(false);
    if (allowMarks)
    {
        if (!number.empty() && FainterMarks.find(number[0]) != wxString::npos)
        {
            fainter = true;
            number = number.Mid(1).Trim(false);
        }
        else if (!number.empty() && FainterMarks.find(number.Last()) != wxString::npos)
        {
            fainter = true;
            number.RemoveLast().Trim(true);
        }
    }
    number.Trim(true);
    if (allowMarks && number.EndsWith(":"))
    {
        // A limit is no estimate, and a measurement has its error instead.
        if (fainter || ccd)
            return false;
        uncertain = true;
        number.RemoveLast().Trim(true);
    }
    number.Replace(",", ".");
    if (number.empty() || !IsDecimal(number))
        return false;

    size_t precision;
    if (number.find('.') != wxString::npos)
        precision = DecimalsOf(number);
    else
    {
        // Digits alone are quicker to type in the dark: their count implies the point.
        unsigned long digits = 0;
        if (number.length() > 5 || !number.ToULong(&digits) || digits >= 30000)
            return false;
        precision = digits >= 3000 ? 3 : digits >= 300 ? 2 : 1;
        if (number.length() <= precision)
            return false;
        number.insert(number.length() - precision, ".");
    }

    const double value = ParseNumber(number);
    // Digits and a point only, so the value cannot fall below the lower bound of -10.
    if (value >= 30)
        return false;
    if (ccd ? precision > 3 : (precision > 2 || (precision == 2 && number.Last() != '5')))
        return false;
    if (!PointInPlace(number))
        return false;
    if (number.find('.') == 1)
        number.Prepend(" ");

    if (allowMarks)
    {
        // Two decimals are already a fine estimate: the uncertainty is dropped.
        if (uncertain && precision < 2)
            number += ":";
        if (fainter)
            number.Prepend("<");
    }
    text = number;
    return true;
}

bool CheckMagnitudeError(wxString& error, const wxString& magnitude)
{
    wxString number = error;
    number.Trim(true).Trim(false);
    number.Replace(",", ".");
    if (number.empty() || !IsDecimal(number))
        return false;
    if (number.find('.') == wxString::npos)
    {
        // Digits only are the last decimals of the magnitude: 15 is 0.015 for 11.523.
        const size_t decimals = DecimalsOf(magnitude);
        if (number.length() <= decimals)
            number.Prepend(wxString('0', decimals + 1 - number.length()));
        number.insert(number.length() - decimals, ".");
    }
    const double value = ParseNumber(number);
    if (value <= 0 || value > 1 || !PointInPlace(number))
        return false;
    error = number;
    return true;
}

wxString FormatMagnitudeError(double error)
{
    // Errors below a thousandth keep their digits; trailing zeros beyond three decimals go.
    wxString text = wxString::FromCDouble(error, 6);
    while (text.Last() == '0' && text.length() - text.find('.') > 4)
        text.RemoveLast();
    return text;
}

int MagnitudeTenths(const wxString& typed)
{
    wxString text = typed;
    text.Trim(true).Trim(false);
    if (text.empty())
        return 0;
    if (FainterMarks.find(text[0]) != wxString::npos)
        text.Remove(0, 1);
    else if (FainterMarks.find(text.Last()) != wxString::npos)
        text.RemoveLast();
    if (text.EndsWith(":"))
        text.RemoveLast();
    text.Trim(true).Trim(false);
    if (text.empty() || text.find_first_not_of("1234567890.") != wxString::npos)
        return 0;
    text.Replace(".", "", false);
    long value = 0;
    if (!text.ToLong(&value) || value <= 0 || value > 30000)
        return 0;
    if (value >= 3000)
        return static_cast<int>(value / 100);
    if (value >= 300)
        return static_cast<int>(value / 10);
    return static_cast<int>(value);
}
