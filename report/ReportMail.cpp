// A report handed to the user's mail program through xdg-email.
#include "report/ReportMail.h"

#include <wx/ffile.h>
#include <wx/utils.h>

#include <memory>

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

std::vector<wxString> XdgEmailArguments(const MailMessage& message)
{
    std::vector<wxString> arguments = {"xdg-email", "--utf8"};
    if (!message.subject.empty())
    {
        arguments.push_back("--subject");
        arguments.push_back(message.subject);
    }
    if (!message.body.empty())
    {
        arguments.push_back("--body");
        arguments.push_back(message.body);
    }
    for (const wxString& file : message.attachments)
    {
        arguments.push_back("--attach");
        arguments.push_back(file);
    }
    if (!message.recipientAddress.empty())
        arguments.push_back(message.recipientAddress);
    return arguments;
}

bool SendMail(const MailMessage& message)
{
    const std::vector<wxString> arguments = XdgEmailArguments(message);
    std::vector<const wchar_t*> argv;
    argv.reserve(arguments.size() + 1);
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    // Synchronous: xdg-email returns as soon as the mail program has the message.
    const long code = wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS);
    return code == 0;
}
