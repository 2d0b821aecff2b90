// Chooses and loads the translation catalogues named by LanguageFile.
#include "app/Catalogues.h"

#include "app/VConfig.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <clocale>
#include <string>

namespace
{
const char* const ToolkitDomain = "wxstd";

// The observer picks a catalogue by its file, not by the system's language:
// every domain comes from the one folder of that file.
class FolderCatalogueLoader : public wxTranslationsLoader
{
public:
    FolderCatalogueLoader(const wxString& folder, const wxString& language)
        : m_folder(folder), m_language(language)
    {
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        const wxString file = FileOf(domain);
        return wxFileExists(file) ? wxMsgCatalog::CreateFromFile(file, domain) : nullptr;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString languages;
        if (wxFileExists(FileOf(domain)))
            languages.Add(m_language);
        return languages;
    }

private:
    wxString FileOf(const wxString& domain) const { return m_folder + wxFILE_SEP_PATH + domain + ".mo"; }

    wxString m_folder;
    wxString m_language;
};

// GTK labels its stock buttons (Cancel, Help...) through gettext in the
// language of the process, not of our catalogues: point gettext at the
// chosen language too. gettext ignores LANGUAGE under the plain "C" locale,
// and setting the locale again drops the translations it has cached.
void SpeakInToolkit(const wxString& language)
{
    wxSetEnv("LANGUAGE", language.empty() ? wxString("en") : language + ":" + language.BeforeFirst('_'));
    const std::string current = setlocale(LC_MESSAGES, nullptr) ? setlocale(LC_MESSAGES, nullptr) : "C";
    setlocale(LC_MESSAGES, current == "C" || current == "POSIX" ? "C.UTF-8" : current.c_str());
}

// The catalogue of that file name under the "locale" folder, or the name itself.
wxString FindByFileName(const wxString& fileName)
{
    wxArrayString catalogues;
    VConfig::Get().ListCatalogues(catalogues);
    for (const wxString& catalogue : catalogues)
    {
        if (wxFileName(catalogue).GetFullName() == fileName)
            return catalogue;
    }
    return fileName;
}
}  // namespace

CatalogueChoice ResolveCatalogue(const wxString& languageFile)
{
    wxString relative = languageFile;
    // Values written by the Windows release use backslashes.
    relative.Replace("\\", "/");
    if (!relative.empty() && !relative.Contains("/"))
        relative = FindByFileName(relative);

    const wxArrayString parts = wxStringTokenize(relative, "/", wxTOKEN_STRTOK);
    CatalogueChoice choice;
    if (parts.empty())
        return choice;
    for (const wxString& part : parts)
    {
        // The setting names a file inside the "locale" folder, never outside it.
        if (part == "..")
            return choice;
    }
    wxString domain = parts.Last();
    if (domain.EndsWith(".mo"))
        domain.RemoveLast(3);
    choice.domain = domain;
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        choice.folder << (i ? "/" : "") << parts[i];
    choice.language = parts.size() > 1 ? parts[0] : wxString();
    return choice;
}

bool IsHungarian(const wxString& languageFile)
{
    return ResolveCatalogue(languageFile).domain == "magyar";
}

bool IsHungarianInterface()
{
    return IsHungarian(VConfig::Get().Read(cfg::LanguageFile));
}

bool LoadCatalogues(wxTranslations& translations, const wxString& languageFile)
{
    const CatalogueChoice choice = ResolveCatalogue(languageFile);
    if (choice.domain.empty())
        return false;
    const wxString localeFolder = VConfig::Get().GetPath(PATH_RESOURCES, "locale");
    const wxString folder = choice.folder.empty() ? localeFolder : localeFolder + wxFILE_SEP_PATH + choice.folder;
    const wxString language = choice.language.empty() ? wxString("C") : choice.language;
    translations.SetLoader(new FolderCatalogueLoader(folder, language));
    translations.SetLanguage(language);
    const bool loaded = translations.AddCatalog(choice.domain);
    translations.AddCatalog(ToolkitDomain);
    return loaded && translations.IsLoaded(choice.domain);
}

bool UseCatalogues(const wxString& languageFile)
{
    auto* translations = new wxTranslations;
    const bool loaded = LoadCatalogues(*translations, languageFile);
    wxTranslations::Set(translations);
    SpeakInToolkit(loaded ? ResolveCatalogue(languageFile).language : wxString());
    return loaded;
}
