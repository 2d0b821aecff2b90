// One brightness estimate or measurement of one variable star by one observer.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class VScope;
class VStar;

// Observation types.
enum ObservationType
{
    OBS_UNSET = -1,  // a record not yet filled
    OBS_VISUAL = 0,
    OBS_CCD = 1  // photometry with a camera, CCD or DSLR
};

// A row of the observation table. The Harvard designation, AUID, GCVS type and
// star name are no columns: the observation queries copy them from the star so
// that lists can show and sort them without a lookup per row.
class Observation : public wxObject
{
public:
    Observation() = default;
    Observation(const Observation&) = default;
    // Lists of a million rows move their records rather than copy them.
    Observation(Observation&&) = default;
    Observation& operator=(const Observation&) = default;
    Observation& operator=(Observation&&) = default;
    ~Observation() override = default;

    // Reads a magnitude as typed ("12", "< 11.5", "9.8 :", "10,5"): sets the
    // magnitude, its precision and the fainter and uncertain flags.
    void SetMagnitudeText(const wxString& text);
    // The magnitude with its precision, "<" first for a fainter-than limit
    // ("12.00", "<12.3", "< 9.5"); always with a '.'.
    wxString FormatMagnitude() const;
    // The Harvard designation, or the AUID when there is none.
    const wxString& GetHarvardOrAuid() const { return harvard.empty() ? auid : harvard; }

    // The star and instruments the identifiers name (id -1 records when missing).
    VStar GetStar() const;
    VScope GetScope() const;
    VScope GetImager() const;

    int id = 0;
    wxString observer;
    int status = 0;
    int type = OBS_UNSET;
    int star = -1;
    double jd = 0;  // UT
    int jdPrecision = 0;
    double magnitude = 0;
    int magnitudePrecision = 0;  // decimals to print, 0 to 9
    double magnitudeError = 0;
    wxString colour;  // band or filter
    bool transformed = false;
    bool differential = false;
    int scope = -1;   // instrument id, -1 for none
    int imager = -1;  // instrument id, -1 for none
    wxString chart;
    wxString comparison;
    wxString check;
    wxString comparisonMagnitude;
    wxString checkMagnitude;
    wxString airmass;
    int group = 0;
    wxString visualFlags;
    wxString remarks;
    wxString harvard;   // display field
    wxString auid;      // display field
    wxString gcvsType;  // display field
    bool fainter = false;
    bool uncertain = false;
    wxString starName;  // display field
};

// The visual remarks codes of an older log or another program's file: H is
// read as U, M as B, T as K; the codes "BUWLDYKSZIV" are kept in the order
// they first appear, each once ("na" gives none).
wxString ConvertVisualFlags(const wxString& letters);
