// The shipped star elements (elements.txt of the data archive): each GCVS
// star's position, range, photometric band, epoch and period, looked up by
// its catalogue name.
#pragma once

#include <wx/string.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class wxInputStream;

struct StarElements
{
    wxString name;
    // J2000 (ICRS), degrees; false when the line gives none.
    bool hasPosition = false;
    double ra = 0;
    double dec = 0;
    // The GCVS range as given ("2.12", ">13.8"; "3.39", "(0.02)", "<14.0").
    wxString maxText;
    wxString minText;
    wxString band;
    // The epoch (full JD) and period (days); 0 when not given.
    double epoch = 0;
    double period = 0;
    wxChar positionSource = 0;  // 'H' Hipparcos, 'G' Gaia pixel, 'h' rough; 0 none

    bool HasLightElements() const { return epoch > 0 && period > 0; }
    // The magnitudes of maximum and minimum (an amplitude added to the
    // maximum, a limit taken as its value); false without both.
    bool Range(double& bright, double& faint) const;
};

// Every line of elements.txt, indexed by catalogue name.
class StarElementsTable
{
public:
    // Reads the whole stream: "name|RA|Dec|max|min|band|epoch|period|source"
    // lines, ";" comments. False when it holds no data line.
    bool Read(wxInputStream& in);
    // elements.txt of the data archive; false when it cannot be read.
    bool ReadShipped();

    size_t size() const { return m_lines.size(); }
    // The star of a catalogue name (case and surrounding blanks aside).
    std::optional<StarElements> Find(const wxString& name) const;

private:
    std::string m_text;
    // Name to the offset of its line in m_text.
    std::unordered_map<std::string, size_t> m_lines;
};
