// A report as a mail: its subject, and its files in the body.
#include "report/ReportMail.h"

#include "report/ReportCheck.h"

#include <string>

wxString MailSubject(const wxString& body)
{
    return body.BeforeFirst('\n');
}

bool PutFilesInBody(wxString& body, const std::vector<wxString>& files)
{
    for (const wxString& path : files)
    {
        std::string bytes;
        if (!ReadReportBytes(path, bytes))
            return false;
        // Bytes that are UTF-8 read as UTF-8; the eclipsing file's header is Latin-1.
        wxString content = wxString::FromUTF8(bytes.data(), bytes.size());
        if (content.empty() && !bytes.empty())
            content = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        content.Replace("\r\n", "\n");
        body += "\n" + wxString('-', 80) + "\n" + content;
    }
    return true;
}
