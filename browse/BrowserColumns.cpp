// What the browser's list shows in its columns and how its rows are chosen.
#include "browse/BrowserColumns.h"

#include "app/VConfig.h"
#include "browse/InstrumentNames.h"
#include "db/VStarDb.h"
#include "entry/EntryTime.h"

#include <wx/intl.h>

// Turns an observation and a column into the list's headings, cell texts and notes, and a clicked
// column or a deletion into a sort key or the next row. BrowserCellText and BrowserListText expect
// a BrowserColumn, so an index as shown has to pass through BrowserColumnOf first. The caller
// passes in the instrument names and the star answers, which are caches, so filling many cells
// repeats no lookup while the same objects are used.
wxString BrowserHeadings(bool charts)
{
    const wxString others = wxGetTranslation(
        charts ? wxTRANSLATE("Harvard/AUID|Variable|JD|Magnitudo|Scope|Chart|Comparision Stars|Comment|")
               : wxTRANSLATE("Harvard/AUID|Variable|JD|Magnitudo|Scope|Comparision Stars|Comment|"));
    // The date column stands after the JD, the third heading.
    size_t at = 0;
    // Each pass moves just behind the next "|". In the untranslated headings the position goes 13,
    // 22, 25, and 25 is right after "JD|". A translation must keep the same order and terminators.
    for (int heading = 0; heading < COLUMN_DATE && at != wxString::npos; ++heading)
        at = others.find('|', at) + 1;
    return others.Left(at) + _("Date and time") + "|" + others.Mid(at);
}

wxString ObservationDateText(double jd, bool ut)
{
    wxAstroTime time;
    time.SetJD(jd);
    return TimeLabel(time, ut ? LABEL_UT : LABEL_LOCAL);
}

int BrowserColumnOf(int shown, bool charts)
{
    // Without charts, shown 6 becomes 7 (comparison stars) and 7 becomes 8 (comment), while 0 to 5
    // stay as they are.
    return !charts && shown >= COLUMN_CHART ? shown + 1 : shown;
}

wxString BrowserCellText(const Observation& o, int column, InstrumentNames& instruments, bool utDates)
{
    switch (column)
    {
    case COLUMN_DESIGNATION:
        return o.GetHarvardOrAuid();
    case COLUMN_VARIABLE:
        return o.starName;
    case COLUMN_JD:
        return FormatDecimal(o.jd, 4, 12);
    case COLUMN_DATE:
        return ObservationDateText(o.jd, utDates);
    case COLUMN_MAGNITUDE:
    {
        // The list keeps the digits in their column: "< 9.5" above "<12.3".
        wxString text = (o.fainter ? "<" : "") + FormatDecimal(o.magnitude, o.magnitudePrecision,
                                                               o.magnitudePrecision + 3);
        // Only blanks at the very front go, so a plain " 9.5" becomes "9.5", while "< 9.5" keeps
        // its inner blank because it starts with "<".
        text.Trim(false);
        if (o.type == OBS_CCD)
            text << " " << o.colour;
        // Removes the blank that a CCD observation with an empty colour would leave at the end.
        return text.Trim(true);
    }
    case COLUMN_SCOPE:
    {
        wxString text = instruments.Of(o.scope);
        // The " + " is written only between two names, so an imager without a named scope stands
        // alone.
        if (o.type == OBS_CCD && o.imager >= 0 && !instruments.Of(o.imager).empty())
            text << (text.empty() ? "" : " + ") << instruments.Of(o.imager);
        return text;
    }
    case COLUMN_CHART:
        return o.chart;
    case COLUMN_COMPARISON:
        if (o.type == OBS_VISUAL && !o.check.empty())
            return o.comparison + "," + o.check;
        return o.comparison;
    case COLUMN_COMMENT:
        return o.remarks;
    default:
        return wxEmptyString;
    }
}

bool StarsNotInCatalogue::Holds(int star)
{
    auto found = m_known.find(star);
    // A negative id is stored as false without asking the database. An answer stays until Forget
    // is called, even if the star's source changes meanwhile.
    if (found == m_known.end())
        found = m_known.emplace(star, star >= 0 && VStarDb::Get().GetById(star).source == starsource::Imported).first;
    return found->second;
}

wxString BrowserListText(const Observation& o, int column, InstrumentNames& instruments, StarsNotInCatalogue& stars,
                         bool utDates)
{
    // Only the designation cell differs from BrowserCellText, and the star is not looked up for
    // other columns.
    if (column == COLUMN_DESIGNATION && stars.Holds(o.star))
        return _("(not in catalogue)");
    return BrowserCellText(o, column, instruments, utDates);
}

wxString NotInCatalogueNote(const Observation& o, StarsNotInCatalogue& stars)
{
    if (!stars.Holds(o.star))
        return wxEmptyString;
    return wxString::Format(_("%s is not in the catalogue yet: an import created it for a name it did not know. "
                              "No report carries its observations until the Star List gives it its Harvard "
                              "designation and type."),
                            o.starName);
}

int SortKeyOfColumn(int shown)
{
    // Takes the shown index without BrowserColumnOf. This works because the sortable columns all
    // stand before the Chart column, where both indexes agree.
    switch (shown)
    {
    case COLUMN_DESIGNATION:
        return SORT_BY_HARVARD;
    case COLUMN_VARIABLE:
        return SORT_BY_NAME;
    case COLUMN_JD:
    case COLUMN_DATE:
        return SORT_BY_JD;
    case COLUMN_MAGNITUDE:
        return SORT_BY_MAGNITUDE;
    default:
        return -1;
    }
}

int RowAfterDelete(const std::vector<long>& deleted, int count)
{
    if (deleted.empty())
        return -1;
    // Only the first and last entries are read, so the order matters. Deleting rows 2 and 3 of 6
    // gives 4, deleting 4 and 5 of 6 gives 3, and deleting both rows of 2 gives -1.
    if (deleted.back() + 1 < count)
        return static_cast<int>(deleted.back() + 1);
    return deleted.front() > 0 ? static_cast<int>(deleted.front() - 1) : -1;
}

wxString DeleteQuestion(size_t count)
{
    if (count == 1)
        return _("Do you really want to delete this observation?");
    return wxString::Format(_("Do you really want to delete these %zu observations?"), count);
}
