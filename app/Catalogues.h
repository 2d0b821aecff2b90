// Chooses and loads the translation catalogues named by LanguageFile.
#pragma once

#include <wx/string.h>

class wxTranslations;

// A catalogue file as the translation loader finds it: the folder below the
// "locale" folder that names its language, and the file name without ".mo".
struct CatalogueChoice
{
    wxString language;  // "hu_HU"
    wxString domain;    // "magyar"
    wxString folder;    // "hu_HU" (or "hu_HU/LC_MESSAGES"): the toolkit's "wxstd" sits here too
};

// Splits a LanguageFile value ("hu_HU/magyar.mo"). A bare file name
// ("english.mo", the value when the key is missing) names the catalogue of
// that file name found under the "locale" folder, if there is one.
CatalogueChoice ResolveCatalogue(const wxString& languageFile);

// True when `languageFile` names the Hungarian catalogue, "magyar", bare or in
// its folder ("magyar.mo", "hu_HU/magyar.mo"), as the loader resolves it.
bool IsHungarian(const wxString& languageFile);
// True when the user interface speaks Hungarian (LanguageFile).
bool IsHungarianInterface();

// Adds to the translations the chosen catalogue and the toolkit's "wxstd"
// catalogue of the same folder, both read from that folder whatever the
// system's language; true when the chosen one loaded.
bool LoadCatalogues(wxTranslations& translations, const wxString& languageFile);

// Switches the running program to the catalogue named by `languageFile`: a
// fresh set of translations holding that catalogue and the toolkit's of the
// same folder replaces the current one, so that no text of the language left
// behind shows through; the toolkit's own stock labels follow. True when the
// chosen catalogue loaded.
bool UseCatalogues(const wxString& languageFile);
