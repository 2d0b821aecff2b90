// Hands a new mail to the desktop's mail program (xdg-email).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

// A mail as the mail program opens it for the observer to check and send.
struct MailMessage
{
    wxString recipient;  // an address, no display name
    wxString subject;
    wxString body;  // empty: no body
    std::vector<wxString> attachments;  // full paths
};

// The argument vector that opens the mail: "xdg-email", "--utf8", the subject,
// the body and each attachment as options of their own, then the address.
// Every text stays one argument whatever it holds; no shell sees it. Empty
// when the address is empty or could be taken for an option (starts with '-').
wxArrayString MailCommand(const MailMessage& mail);

// Runs the mail program and waits until it has the mail (xdg-email returns
// once the mail program shows it); false when the mail is unusable (see
// MailCommand) or the program could not be started or reported a failure.
bool SendMail(const MailMessage& mail);

// What starts the argument vector; tests put a recorder here. An empty
// function restores the real one (xdg-email found on the PATH).
using MailRunner = std::function<bool(const wxArrayString& argv)>;
void SetMailRunner(MailRunner runner);
