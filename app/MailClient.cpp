// Hands a new mail to the desktop's mail program (xdg-email).
#include "app/MailClient.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

// Turns a mail into an xdg-email command line, runs it and translates the outcome into a fault and
// a sentence for the observer. SendMail leads the way: it builds the arguments, measures the
// mailto address they will become, and only then starts the program through the installed runner
// or, without one, through Run. MailResultOf sorts the raw outcome into a MailFault, which
// MailFaultText words later on request. The installed runner is the one piece of shared state.
extern char** environ;

namespace
{
// Runs the program and waits for it. posix_spawnp reports a program that
// cannot be started (not found, arguments too long) as its errno.
ProgramRun Run(const wxArrayString& argv)
{
    // The texts are all stored before any pointer is taken: a later push_back could move the
    // strings and leave the pointers in args dangling. The argument vector must not be empty, as
    // args[0] names the program.
    std::vector<std::string> texts;
    for (const wxString& arg : argv)
        texts.push_back(arg.utf8_string());
    std::vector<char*> args;
    for (std::string& text : texts)
        args.push_back(text.data());
    args.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    run.startError = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (run.startError != 0)
        return run;
    int wstatus = 0;
    // A signal handled during the wait interrupts waitpid with EINTR; the child still runs then,
    // so the wait is repeated.
    while (waitpid(pid, &wstatus, 0) < 0)
    {
        if (errno != EINTR)
        {
            run.startError = errno;
            return run;
        }
    }
    // A program ended by a signal gets 128 plus the signal's number, as shells report it: signal 9
    // gives 137, which can't pass for success.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

MailRunner& Runner()
{
    static MailRunner runner;
    return runner;
}

// How many bytes xdg-email's encoding makes of the text (its line breaks at
// the end dropped, as the shell drops them).
size_t EncodedLength(const wxString& text)
{
    std::string bytes = text.utf8_string();
    // For a text of line breaks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased and the length is 0.
    bytes.erase(bytes.find_last_not_of('\n') + 1);
    const std::string marks = "@.-\\/";
    size_t length = 0;
    for (const char c : bytes)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           marks.find(c) != std::string::npos;
        // Counted per UTF-8 byte: "a b" makes 1 + 3 + 1 = 5, and a two-byte letter such as "é"
        // makes 6.
        length += c == '\n' ? 6 : plain ? 1 : 3;
    }
    return length;
}

// The length of "?key=TEXT" or "&key=TEXT".
size_t OptionLength(const char* key, const wxString& text)
{
    // The 2 stands for the "?" or "&" before the key and the "=" after it: subject "Hi" takes 2 +
    // 7 + 2 = 11.
    return 2 + std::char_traits<char>::length(key) + EncodedLength(text);
}

wxString HelperStatusText(int status)
{
    switch (status)
    {
    case 1:
        return _("The mail helper xdg-email did not accept its command line (status 1).");
    case 2:
        return _("The mail helper xdg-email did not find a file to attach (status 2).");
    case 3:
        return _("No mail program is set up: the mail helper xdg-email found none to open the mail with (status 3).");
    case 4:
        return _("The mail program reported a failure (status 4 of the mail helper xdg-email).");
    case 5:
        return _("The mail helper xdg-email may not read a file to attach (status 5).");
    // By shell convention 126 means a command that could not be executed and 127 one that was not
    // found.
    case 126:
    case 127:
        return wxString::Format(_("The mail helper xdg-email could not start the mail program (status %d)."), status);
    default:
        return wxString::Format(_("The mail helper xdg-email ended with status %d."), status);
    }
}
}  // namespace

wxArrayString MailCommand(const MailMessage& mail)
{
    wxArrayString argv;
    // Trim changes its string in place, so a copy is trimmed. Trimming comes before the test for
    // "-", so " -x" is refused as well.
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

// Leaves out an empty subject or body just as MailCommand does; the two must stay in step for the
// measured length to fit the command.
size_t MailtoLength(const MailMessage& mail)
{
    // mailto:ADDRESS?subject=...&body=...&attach=...
    size_t length = std::char_traits<char>::length("mailto:") +
                    EncodedLength(wxString(mail.recipient).Trim().Trim(false));
    if (!mail.subject.empty())
        length += OptionLength("subject", mail.subject);
    if (!mail.body.empty())
        length += OptionLength("body", mail.body);
    for (const wxString& file : mail.attachments)
        length += OptionLength("attach", file);
    return length;
}

MailResult MailResultOf(const ProgramRun& run)
{
    MailResult result;
    // The start error is tested first, because the exit status means nothing when the program
    // didn't run.
    if (run.startError == ENOENT)
        result.fault = MailFault::HelperMissing;
    else if (run.startError == E2BIG)
        result.fault = MailFault::TooLong;
    else if (run.startError != 0)
        result = {MailFault::HelperNotStarted, run.startError};
    else if (run.status != 0)
        result = {MailFault::HelperStatus, run.status};
    return result;
}

wxString MailFaultText(const MailResult& result)
{
    switch (result.fault)
    {
    case MailFault::None:
        return wxString();
    case MailFault::Unusable:
        return _("The mail has no usable address.");
    case MailFault::HelperMissing:
        return _("The mail helper xdg-email is not installed (it comes in the package xdg-utils).");
    case MailFault::HelperNotStarted:
        return wxString::Format(_("The mail helper xdg-email could not be started: %s"),
                                wxSysErrorMsgStr(result.status));
    case MailFault::TooLong:
        return _("The mail is too long to be handed to the mail program.");
    case MailFault::HelperStatus:
        break;
    }
    return HelperStatusText(result.status);
}

MailResult SendMail(const MailMessage& mail)
{
    const wxArrayString argv = MailCommand(mail);
    if (argv.empty())
        return {MailFault::Unusable, 0};
    // Tested before the start, since a single overlong argument would fail only inside the helper,
    // when it passes the address on.
    if (MailtoLength(mail) > MaxMailtoBytes)
        return {MailFault::TooLong, 0};
    return MailResultOf(Runner() ? Runner()(argv) : Run(argv));
}

void SetMailRunner(MailRunner runner)
{
    Runner() = std::move(runner);
}
