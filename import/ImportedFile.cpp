// What became of one imported file.
#include "import/ImportedFile.h"

#include <wx/intl.h>

void ImportedFile::AddError(long line, const wxString& text)
{
    ++errorCount;
    if (errors.size() < KeptErrors)
        errors.Add(wxString::Format(_("Line %ld: %s"), line, text));
}
