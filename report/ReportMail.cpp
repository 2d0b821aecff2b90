// A report as a mail: its subject, and its files in the body.
#include "report/ReportMail.h"

#include <wx/ffile.h>

wxString MailSubject(const wxString& body)
{
    return body.BeforeFirst('\n');
}

bool PutFilesInBody(wxString& body, const std::vector<wxString>& files)
{
    for (const wxString& path : files)
    {
        wxFFile file(path, "rb");
        wxString content;
        if (!file.IsOpened() || !file.ReadAll(&content, wxConvUTF8))
            return false;
        content.Replace("\r\n", "\n");
        body += "\n" + wxString('-', 80) + "\n" + content;
    }
    return true;
}
