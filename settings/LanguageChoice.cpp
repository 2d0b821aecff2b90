// What the language dialog shows and stores for each translation catalogue.
#include "settings/LanguageChoice.h"

namespace
{
// The file name after the last folder separator of either kind.
wxString FileNameOf(const wxString& path)
{
    wxString name = path;
    name.Replace("\\", "/");
    return name.AfterLast('/');
}
}  // namespace

wxString CatalogueDisplayName(const wxString& catalogue)
{
    wxString name = FileNameOf(catalogue);
    if (name.Contains("."))
        name = name.BeforeLast('.');
    if (name.empty())
        return name;
    return name.Left(1).Upper() + name.Mid(1).Lower();
}

wxString CatalogueFileName(const wxString& displayName)
{
    return displayName.Lower() + ".mo";
}

int CatalogueIndexOf(const wxArrayString& catalogues, const wxString& languageFile)
{
    const wxString wanted = FileNameOf(languageFile);
    if (wanted.empty())
        return 0;
    for (size_t i = 0; i < catalogues.size(); ++i)
    {
        if (FileNameOf(catalogues[i]).IsSameAs(wanted, false))
            return static_cast<int>(i);
    }
    return 0;
}
