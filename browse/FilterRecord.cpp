// The observation filter record and its filter string.
#include "browse/FilterRecord.h"

#include "app/VConfig.h"

#include <wx/intl.h>

namespace
{
// Converts a filter between its record and its "|"-terminated text. Encode writes the date half
// and then the star half, and Parse takes the fields off the front in that same order, so the two
// must change together. Parse finishes by deriving the star condition that queries use. Filter
// strings store a type group as an index into this table, so reordering it would change what saved
// filters mean.
const char* const GroupConditions[TYPE_GROUP_COUNT] = {
    "",
    "E;EA;EB;EW;ELL;",
    "~E;EA;EB;EW;ELL;",
    ("AM;CV;FU;GCAS;I;IA;IB;IN;INA;INB;INS;INSA;INSB;INST;INT;IS;ISA;ISB;IST;N;NA;NB;NC;NL;NR;RCB;SDOR;SN;UG;UGSS;"
     "UGSU;UGZ;ZAND;ZANDE;"),
    "L;LB;LC;M;RV;RVA;RVB;SR;SRA;SRB;SRC;SRD;",
};

// Takes the text before the next "|" off the front of `rest`.
wxString NextField(wxString& rest)
{
    // Without a "|" the whole rest is the field and the rest becomes empty, so reading past the
    // end yields empty fields and not an error.
    const wxString field = rest.BeforeFirst('|');
    rest = rest.AfterFirst('|');
    return field;
}

// The C library's reading of an integer: leading digits, else 0.
int ToInt(const wxString& text)
{
    return wxAtoi(text);
}

// A JD with six decimals and always a '.', whatever the locale.
wxString JdText(double jd)
{
    return FormatDecimal(jd, 6);
}
}  // namespace

const char* const TypeGroupLabels =
    wxTRANSLATE("(all type)|Eclipsing variables|All variables except eclipsing|Eruptive and Cataclismic|LPV variables|");
const char* const DateCategoryLabels = wxTRANSLATE(
    "Last observation night|Current month|Last month|Current year|Last year|All observations|");

wxString TypeGroupCondition(int group)
{
    // The group may come straight from a parsed string, so the range is checked before indexing.
    return group >= 0 && group < TYPE_GROUP_COUNT ? wxString(GroupConditions[group]) : wxString();
}

wxString FilterRecord::BuildStarCondition() const
{
    switch (starMode)
    {
    case FILTER_BY_NAME:
        return "=" + starName;
    case FILTER_BY_GROUP:
        return TypeGroupCondition(typeGroup);
    case FILTER_BY_TYPES:
        return starCondition;
    default:
        return wxEmptyString;
    }
}

void FilterRecord::SetShowingDefaults()
{
    // The values are filled in before the modes, because these tests still need to see an unset
    // mode. With the mode set first, the category would stay -1. Index 5 is "All observations" in
    // DateCategoryLabels.
    if (dateMode != FILTER_BY_CATEGORY)
        dateCategory = 5;
    if (starMode != FILTER_BY_GROUP)
        typeGroup = 0;
    if (dateMode == -1)
        dateMode = FILTER_BY_CATEGORY;
    if (starMode == -1)
        starMode = FILTER_BY_GROUP;
}

wxString FilterRecord::Encode() const
{
    wxString text;
    if (dateMode == FILTER_BY_CATEGORY)
        text << "0|" << dateCategory << "|";
    else if (dateMode == FILTER_BETWEEN_DATES)
        text << "1|" << JdText(fromJd + 0.00005) << "|" << JdText(toJd + 0.00005) << "|";
    if (starMode == FILTER_BY_NAME)
        text << "0|" << starName << "|";
    else if (starMode == FILTER_BY_GROUP)
        text << "1|" << typeGroup << "|";
    else if (starMode == FILTER_BY_TYPES)
        text << "2|" << starCondition << "|";
    return text;
}

bool FilterRecord::Parse(const wxString& filter)
{
    if (filter.empty())
        return false;
    wxString rest = filter;
    dateMode = ToInt(NextField(rest));
    // The date half has two values between dates and one otherwise, so the mode decides where the
    // star half begins. Fields of the mode not chosen keep their former values.
    if (dateMode == FILTER_BETWEEN_DATES)
    {
        fromJd = ParseNumber(NextField(rest));
        toJd = ParseNumber(NextField(rest));
    }
    else
        dateCategory = ToInt(NextField(rest));
    starMode = ToInt(NextField(rest));
    const wxString value = NextField(rest);
    if (starMode == FILTER_BY_NAME)
        starName = value;
    else if (starMode == FILTER_BY_GROUP)
        typeGroup = ToInt(value);
    else if (starMode == FILTER_BY_TYPES)
        starCondition = value;
    // Must come after the star fields are read. In type mode BuildStarCondition returns the list
    // just stored, and "0|1|1|3|" ends with the condition of group 3.
    starCondition = BuildStarCondition();
    return true;
}
