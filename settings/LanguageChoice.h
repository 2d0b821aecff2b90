// What the language dialog shows and stores for each translation catalogue.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The catalogue's file name without folder and extension, first letter upper
// case, the rest lower case: "hu_HU/MAGYAR.MO" shows as "Magyar".
wxString CatalogueDisplayName(const wxString& catalogue);

// The LanguageFile value for a shown name: "Magyar" is stored as "magyar.mo".
wxString CatalogueFileName(const wxString& displayName);

// The position of the catalogue whose file name is the one LanguageFile
// names ("magyar.mo", or with its folder, "hu_HU/magyar.mo"; letter case
// aside), or 0 when none is.
int CatalogueIndexOf(const wxArrayString& catalogues, const wxString& languageFile);
