// Hands a new mail to the desktop's mail program (xdg-email).
#include "app/MailClient.h"

#include <wx/utils.h>

#include <vector>

namespace
{
bool Run(const wxArrayString& argv)
{
    std::vector<const wchar_t*> args;
    for (const wxString& arg : argv)
        args.push_back(arg.wc_str());
    args.push_back(nullptr);
    return wxExecute(args.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS) == 0;
}

MailRunner& Runner()
{
    static MailRunner runner;
    return runner;
}
}  // namespace

wxArrayString MailCommand(const MailMessage& mail)
{
    wxArrayString argv;
    const wxString address = wxString(mail.recipient).Trim().Trim(false);
    if (address.empty() || address.StartsWith("-"))
        return argv;
    argv.Add("xdg-email");
    argv.Add("--utf8");
    if (!mail.subject.empty())
    {
        argv.Add("--subject");
        argv.Add(mail.subject);
    }
    if (!mail.body.empty())
    {
        argv.Add("--body");
        argv.Add(mail.body);
    }
    for (const wxString& file : mail.attachments)
    {
        argv.Add("--attach");
        argv.Add(file);
    }
    argv.Add(address);
    return argv;
}

bool SendMail(const MailMessage& mail)
{
    const wxArrayString argv = MailCommand(mail);
    if (argv.empty())
        return false;
    return Runner() ? Runner()(argv) : Run(argv);
}

void SetMailRunner(MailRunner runner)
{
    Runner() = std::move(runner);
}
