// A small data archive in place of the shipped one, for the tests that need
// a filled catalogue but not the whole GCVS.
#pragma once

#include <wx/string.h>

// The stars of the small validation list, in its order.
extern const char* const FixtureStarNames[];
extern const int FixtureStarCount;

// Writes tessel.data (validation.txt, aliases.txt, products.txt, elements.txt) holding a
// few well-known stars and their aliases (MIRA, BETELGEUSE, HIP 27989 ...)
// into `folder` and points TESSEL_RESOURCES at it until the object goes.
class DataArchiveFixture
{
public:
    explicit DataArchiveFixture(const wxString& folder);
    ~DataArchiveFixture();
    DataArchiveFixture(const DataArchiveFixture&) = delete;
    DataArchiveFixture& operator=(const DataArchiveFixture&) = delete;

private:
    wxString m_previous;
    bool m_hadPrevious = false;
};
