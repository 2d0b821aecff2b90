// The readers of observation files: one line in, one observation record out.
#pragma once

#include "db/Observation.h"
#include "db/VScope.h"

#include <wx/arrstr.h>

// The program's name of a band of a CCD record as another program or the
// AAVSO writes it ("Ic" is "I", "TG" is "g"); any other name unchanged.
wxString ImportedBandName(const wxString& band);

// The reader itself holds the record it parsed last (the fields of
// Observation; the star is named in `starName`, resolved by the import) and
// the scope every observation it reads gets (`scopeRecord`). It touches no table.
//
// Every error text is translated and says what is wrong with the line.
class ObservationParser : public Observation
{
public:
    ~ObservationParser() override = default;

    // True for a data line, false for a header line.
    virtual bool IsDataLine(const wxString& line) const = 0;
    // Reads a header line; an error text, empty when none.
    virtual wxString ParseHeader(const wxString& line) = 0;
    // Reads a data line into the record; an error text, empty when none.
    virtual wxString ParseData(const wxString& line) = 0;

    // Empties the placeholders other programs write for "nothing" ("na",
    // "000", "999999") and maps foreign band names onto the program's.
    void CleanPlaceholders();

    // The scope of every observation read.
    VScope scopeRecord;
    // The dates read are heliocentric (HJD, in UT): the import turns each into
    // the JD with the position of the record's star, once the star is known.
    bool heliocentric = false;

protected:
    // Starts a new record: every field as in a new observation, the scope set.
    void StartRecord();
    // The record's star name, JD and magnitude from their texts; an error
    // text for a name that cannot be stored, a JD that is no number or lies
    // outside 1,000,000 to 3,000,000, or a magnitude that is no number.
    wxString SetName(const wxString& text);
    wxString SetJd(const wxString& text);
    // A JD worked out from the date `text` of another kind, with the decimals
    // that keep its precision; the error of SetJd for a JD out of range.
    wxString SetComputedJd(double value, int decimals, const wxString& text);
    wxString SetMagnitude(const wxString& text);
    // The remarks codes of a visual estimate from the codes of the file
    // (ConvertVisualFlags). The code Z says that the magnitude is uncertain:
    // it marks the estimate uncertain, as a ":" after the magnitude does,
    // unless it is a fainter-than estimate. Call after SetMagnitude.
    void SetVisualCodes(const wxString& codes);
};

// Splits a data line at any character of `delimiters`. With a delimiter other
// than white space, empty fields inside the line count and empty fields at its
// end do not; with white space only, runs of delimiters separate and no field
// is empty. Fields are trimmed.
wxArrayString SplitFields(const wxString& line, const wxString& delimiters);

// A decimal number with '.' or ',' (an optional sign, digits, at most one
// separator, at least one digit); false for anything else.
bool ReadDecimal(const wxString& text, double& value, int* decimals = nullptr);
