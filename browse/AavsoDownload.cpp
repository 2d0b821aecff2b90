// Reads a file of the AAVSO's data download.
#include "browse/AavsoDownload.h"

#include <wx/tokenzr.h>

namespace
{
// Positions in a line, counted from 0. Position 3, the HQ uncertainty, is not read.
enum Field
{
    FIELD_JD = 0,
    FIELD_MAGNITUDE = 1,
    FIELD_UNCERTAINTY = 2,
    FIELD_BAND = 4,
    FIELD_OBSERVER = 5
};

// A comma- or tab-separated line with CSV quoting.
wxArrayString SplitQuoted(const wxString& line, wxUniChar separator)
{
    // Inside quotes a separator is plain text and a doubled quote stands for one: a,"b,""c"""
    // gives the fields a and b,"c". A quote left open takes in the rest of the line.
    wxArrayString fields;
    wxString field;
    bool quoted = false;
    for (size_t i = 0; i < line.length(); ++i)
    {
        const wxUniChar c = line[i];
        if (quoted)
        {
            if (c == '"' && i + 1 < line.length() && line[i + 1] == '"')
            {
                field += c;
                ++i;
            }
            else if (c == '"')
                quoted = false;
            else
                field += c;
        }
        else if (c == '"')
            quoted = true;
        else if (c == separator)
        {
            fields.Add(field.Strip(wxString::both));
            field.clear();
        }
        else
            field += c;
    }
    // The last field has no separator after it, so it is added here; n separators outside quotes
    // give n + 1 fields, and an empty line gives one empty field.
    fields.Add(field.Strip(wxString::both));
    return fields;
}

wxArrayString SplitLine(const wxString& line, wxUniChar separator)
{
    // A run of blanks counts as one separator, so columns may be padded, but an empty field can't
    // be told apart and quotes have no meaning.
    if (separator == ' ')
        return wxStringTokenize(line, " ", wxTOKEN_STRTOK);
    return SplitQuoted(line, separator);
}

// A comma anywhere in the header wins over a tab, and blanks are the last resort.
wxUniChar SeparatorOf(const wxString& header)
{
    if (header.Find(',') != wxNOT_FOUND)
        return ',';
    return header.Find('\t') != wxNOT_FOUND ? wxUniChar('\t') : wxUniChar(' ');
}

// The index of the header's "Star Name" column, -1 without one.
int StarColumnOf(const wxArrayString& header)
{
    for (size_t i = 0; i < header.size(); ++i)
    {
        if (header[i].CmpNoCase("Star Name") == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool ReadObservation(const wxArrayString& fields, DownloadedObservation& o)
{
    // Columns of a line are optional from the third on. A JD below 2,000,000 is refused, which
    // also turns away shortened dates such as 59000.5. Numbers are read with a decimal point
    // whatever the locale.
    if (fields.size() <= FIELD_MAGNITUDE || !fields[FIELD_JD].ToCDouble(&o.jd) || o.jd < 2000000)
        return false;
    wxString magnitude = fields[FIELD_MAGNITUDE];
    // Each test strips its mark only when it finds it: "<12.5:" becomes "12.5:" and then "12.5",
    // with both flags set. The trim below allows for a blank between mark and number.
    o.fainter = magnitude.StartsWith("<", &magnitude);
    o.uncertain = magnitude.EndsWith(":", &magnitude);
    magnitude.Trim(true).Trim(false);
    if (!magnitude.ToCDouble(&o.magnitude))
        return false;
    // An uncertainty that is empty or no number counts as none; it doesn't cost the line its
    // point.
    if (fields.size() > FIELD_UNCERTAINTY && !fields[FIELD_UNCERTAINTY].ToCDouble(&o.error))
        o.error = 0;
    if (fields.size() > FIELD_BAND)
        o.band = fields[FIELD_BAND];
    if (fields.size() > FIELD_OBSERVER)
        o.observer = fields[FIELD_OBSERVER];
    return true;
}
}  // namespace

DownloadedFile ReadAavsoDownload(const wxString& text)
{
    DownloadedFile file;
    // Both line-end characters separate and empty pieces are dropped, so CRLF leaves no blank
    // lines between. The first line left is taken as the header, whatever it holds.
    const wxArrayString lines = wxStringTokenize(text, "\r\n", wxTOKEN_STRTOK);
    if (lines.empty())
        return file;
    const wxUniChar separator = SeparatorOf(lines[0]);
    // Splitting at blanks would break "Star Name" into two columns, so no star column is looked
    // for in such a file.
    const int starColumn = separator == ' ' ? -1 : StarColumnOf(SplitLine(lines[0], separator));
    for (size_t i = 1; i < lines.size(); ++i)
    {
        DownloadedObservation o;
        const wxArrayString fields = SplitLine(lines[i], separator);
        if (ReadObservation(fields, o))
        {
            // A line may be shorter than the header; its point is kept, without a star name.
            if (starColumn >= 0 && static_cast<size_t>(starColumn) < fields.size())
                o.star = fields[static_cast<size_t>(starColumn)];
            file.observations.push_back(o);
        }
        else if (!lines[i].Strip(wxString::both).empty())
            ++file.skipped;
    }
    return file;
}

wxString OtherStarOf(const DownloadedFile& file, const wxString& star)
{
    for (const DownloadedObservation& o : file.observations)
    {
        if (!o.star.empty() && o.star.CmpNoCase(star) != 0)
            return o.star;
    }
    return wxString();
}
