// Reading AAVSO visual and extended files.
#include "import/NewAAVSOObservationParser.h"

#include "app/ObserverCode.h"
#include "import/AavsoDates.h"

#include <wx/intl.h>

namespace
{
// The order is that of the fields in a record, and the last member gives their number, 8. The
// first three match those of ExtendedField, which lets ParseData read name, date and magnitude of
// both kinds through the V_ names.
enum VisualField
{
    V_NAME,
    V_DATE,
    V_MAG,
    V_COMMENTCODE,
    V_COMP1,
    V_COMP2,
    V_CHART,
    V_NOTES,
    VisualFieldCount
};

enum ExtendedField
{
    E_NAME,
    E_DATE,
    E_MAG,
    E_MERR,
    E_FILT,
    E_TRANS,
    E_MTYPE,
    E_CNAME,
    E_CMAG,
    E_KNAME,
    E_KMAG,
    E_AMASS,
    E_GROUP,
    E_CHART,
    E_NOTES,
    ExtendedFieldCount
};
}  // namespace

bool NewAAVSOObservationParser::IsDataLine(const wxString& line) const
{
    return !line.StartsWith(wxS("#"));
}

// Returns an empty text both for a header it took and for one it ignores; otherwise the error.
// Settings stay in the reader and apply to the records that follow, so a header has to be parsed
// before them.
wxString NewAAVSOObservationParser::ParseHeader(const wxString& line)
{
    const size_t equals = line.find('=');
    if (!line.StartsWith("#") || equals == wxString::npos)
        return wxEmptyString;
    // In "#TYPE=Visual" the equals sign is at 5, so four characters from position 1 give "TYPE".
    wxString key = line.Mid(1, equals - 1);
    key.Trim(true).Trim(false).MakeUpper();
    const wxString raw = line.Mid(equals + 1);
    wxString value = raw;
    value.Trim(true).Trim(false);
    if (key == "TYPE")
    {
        const wxString kind = value.Lower();
        if (kind != "visual" && kind != "extended")
            return _("Value of the #TYPE header must be 'VISUAL' or 'EXTENDED'.");
        visual = kind == "visual";
    }
    else if (key == "DELIM")
    {
        // A blank or a tab may be the delimiter itself.
        if (raw.empty())
            return _("The #DELIM header names no delimiter.");
        // A blank or tab is lost in the trimmed value, so the raw text is taken when trimming
        // leaves nothing. With several characters, each one separates fields, as SplitFields looks
        // for any of them.
        delimiter = value.empty() ? raw : value;
        // The AAVSO's words for the two characters that are hard to write.
        if (value.IsSameAs("tab", false))
            delimiter = "\t";
        else if (value.IsSameAs("comma", false))
            delimiter = ",";
    }
    else if (key == "OBSCODE")
    {
        return SetFileObserver(value, _("The observer code '%s' of the #OBSCODE header is not three letters A-Z "
                                        "or digits."));
    }
    else if (key == "DATE")
    {
        const wxString kind = value.Upper();
        // An unknown kind is remembered as well as reported: ParseData then refuses every record
        // until another #DATE header names a known one.
        m_dates = kind == "JD"      ? Dates::Julian
                  : kind == "HJD"   ? Dates::Heliocentric
                  : kind == "EXCEL" ? Dates::Excel
                                    : Dates::Unknown;
        heliocentric = m_dates == Dates::Heliocentric;
        if (m_dates == Dates::Unknown)
            return _("Value of the #DATE header must be 'JD', 'HJD' or 'EXCEL'; the records of this file are not "
                     "read.");
    }
    return wxEmptyString;
}

wxString NewAAVSOObservationParser::ParseData(const wxString& line)
{
    // Clears the previous record first, so that a line refused halfway leaves none of the old
    // values behind.
    StartRecord();
    if (m_dates == Dates::Unknown)
        return _("The dates of this file are no Julian Dates.");
    // SplitFields drops empty fields at the end, so a visual record that leaves its notes empty
    // has 7 fields and is refused, while "na" there makes 8. A delimiter inside the notes makes 9
    // and is refused too.
    const wxArrayString fields = SplitFields(line, delimiter);
    if (visual && fields.size() != VisualFieldCount)
        return _("Visual record must have 8 fields.");
    if (!visual && fields.size() != ExtendedFieldCount)
        return _("Extended record must have 15 fields.");
    // The first error wins: each later step runs only while the text is still empty.
    wxString error = SetName(fields[V_NAME]);
    if (error.empty())
        error = m_dates == Dates::Excel ? SetExcelDate(fields[V_DATE]) : SetJd(fields[V_DATE]);
    if (error.empty())
        error = SetMagnitude(fields[V_MAG]);
    if (!error.empty())
        return error;
    observer = fileObserver;
    if (visual)
    {
        type = OBS_VISUAL;
        // This looks at the fainter flag, so it comes after the magnitude has been read.
        SetVisualCodes(fields[V_COMMENTCODE]);
        comparison = fields[V_COMP1];
        check = fields[V_COMP2];
        chart = fields[V_CHART];
        remarks = fields[V_NOTES];
        return wxEmptyString;
    }
    type = OBS_CCD;
    const wxString& errorText = fields[E_MERR];
    // An empty error or "na" in any case leaves magnitudeError as StartRecord set it; other text
    // has to be a number, or the whole record is refused.
    if (!errorText.empty() && !errorText.IsSameAs(wxS("na"), false) && !ReadDecimal(errorText, magnitudeError))
        return wxString::Format(_("The magnitude error '%s' is not a number."), errorText);
    // The fields are taken as written; band names and "na" are dealt with in CleanPlaceholders.
    // E_MTYPE, E_AMASS and E_GROUP count towards the 15 fields but are not kept.
    colour = fields[E_FILT];
    transformed = fields[E_TRANS].IsSameAs(wxS("YES"), false);
    comparison = fields[E_CNAME];
    comparisonMagnitude = fields[E_CMAG];
    check = fields[E_KNAME];
    checkMagnitude = fields[E_KMAG];
    chart = fields[E_CHART];
    remarks = fields[E_NOTES];
    return wxEmptyString;
}

// A bad code also clears an earlier good one, so the records after it are not credited to the
// previous observer.
wxString NewAAVSOObservationParser::SetFileObserver(const wxString& code, const wxString& refusal)
{
    if (!IsValidObserverCode(code))
    {
        fileObserver.clear();
        return wxString::Format(refusal, code);
    }
    fileObserver = code;
    return wxEmptyString;
}

wxString NewAAVSOObservationParser::SetExcelDate(const wxString& text)
{
    double value = 0;
    int decimals = 0;
    // A JD under #DATE=EXCEL reads as a day number far beyond any date.
    if (!ReadExcelDate(text, value, decimals) || !SetComputedJd(value, decimals, text).empty())
        return wxString::Format(_("The date '%s' is no spreadsheet date: #DATE=EXCEL expects the month/day/year and "
                                  "the time in UT, as 12/31/2007 12:59:59 a.m., or a spreadsheet's day number."),
                                text);
    return wxEmptyString;
}
