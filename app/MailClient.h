// Hands a new mail to the desktop's mail program (xdg-email).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

// A mail as the mail program opens it for the observer to check and send.
struct MailMessage
{
    wxString recipient;  // an address, no display name
    wxString subject;
    wxString body;                      // empty: no body
    std::vector<wxString> attachments;  // full paths
};

// The argument vector that opens the mail: "xdg-email", "--utf8", the subject,
// the body and each attachment as options of their own, then the address.
// Every text stays one argument whatever it holds; no shell sees it. Empty
// when the address is empty or could be taken for an option (starts with '-').
wxArrayString MailCommand(const MailMessage& mail);

// The length of the mailto address xdg-email makes of the mail: every byte
// but letters, digits and "@.-\/" percent-encoded, a line break as "%0D%0A".
size_t MailtoLength(const MailMessage& mail);

// The longest mailto address that reaches the mail program: xdg-email hands
// it on as one argument, Linux takes at most 128 KiB in one, and the mail
// program's own rewriting (Thunderbird's "to='...',body=...") needs a little more.
constexpr size_t MaxMailtoBytes = 127 * 1024;

// How handing a mail to the mail program ended.
enum class MailFault
{
    None,
    Unusable,          // no address, or one that could be taken for an option
    HelperMissing,     // xdg-email is not installed
    HelperNotStarted,  // xdg-email could not be started for another reason: `status` holds the errno
    TooLong,           // the mail is longer than one program argument may be
    HelperStatus,      // xdg-email reported a failure: see `status`
};

struct MailResult
{
    MailFault fault = MailFault::None;
    int status = 0;  // HelperStatus: xdg-email's exit status
    bool Sent() const { return fault == MailFault::None; }
};

// What went wrong, in a sentence for the observer; empty when the mail was sent.
wxString MailFaultText(const MailResult& result);

// Runs the mail program and waits until it has the mail (xdg-email returns
// once the mail program shows it).
MailResult SendMail(const MailMessage& mail);

// How a program run ended: `startError` the errno that kept it from starting
// (0: it ran), else its exit status.
struct ProgramRun
{
    int startError = 0;
    int status = 0;
};

// The result of a run of xdg-email.
MailResult MailResultOf(const ProgramRun& run);

// What starts the argument vector; tests put a recorder here. An empty
// function restores the real one (xdg-email found on the PATH).
using MailRunner = std::function<ProgramRun(const wxArrayString& argv)>;
void SetMailRunner(MailRunner runner);
