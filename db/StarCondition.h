// The condition on an observation's star that the observation query applies.
#pragma once

#include <wx/string.h>

#include <vector>

// A star condition is one of:
//   empty          the stars of the sources F, U, E and I (the same as "%FUEI":
//                  a star an import created is observed as much as any);
//   "%" letters    stars whose source letter is one of the letters;
//   "=" name       the star of exactly that name (case-sensitive);
//   type list      GCVS codes each followed by ";" ("EA;EW;"); a leading "~"
//                  keeps the stars whose type is not in the list.
// It is parsed once and then tested against each star.
//
// The stars of the catalogue: every source but I (stars an import created,
// which no report carries until they are completed).
inline const char* const CatalogueStars = "%FUE";
class StarCondition
{
public:
    explicit StarCondition(const wxString& condition);

    // Whether the star (name, GCVS type, source letter) is kept. A missing
    // star is tested with an empty name and source and the type "?".
    bool Matches(const wxString& name, const wxString& type, const wxString& source) const;

private:
    enum class Mode
    {
        Source,
        Name,
        Types
    };

    Mode m_mode;
    wxString m_text;  // the source letters or the name
    std::vector<wxString> m_codes;
    bool m_negated = false;
};

// The part of a GCVS type that a type list names: the type cut before its
// first ':', '+' or '/' ("EA:", "EA+BY" and "EA/SD" are all EA).
wxString BaseType(const wxString& type);
