// A report handed to the user's mail program through xdg-email.
#pragma once

#include <wx/string.h>

#include <vector>

struct MailMessage
{
    wxString recipientName;
    wxString recipientAddress;
    wxString senderName;     // xdg-email takes no sender; the mail program adds its own
    wxString senderAddress;
    wxString subject;
    wxString body;
    std::vector<wxString> attachments;
};

// The subject of a mail whose body is `body`: the body up to its first line break.
wxString MailSubject(const wxString& body);

// Appends each file's content to the body (for mail programs that should not
// get attachments): a line break, a line of 80 dashes and a line break before
// each. Files are read as bytes of UTF-8 (report files are ASCII). False when
// a file cannot be read.
bool PutFilesInBody(wxString& body, const std::vector<wxString>& files);

// The argument vector that runs xdg-email with the message: the program, then
// --utf8, the subject, the body, one --attach per file, and the recipient's
// address last (none when it is empty). Every value is one argument of its
// own, so nothing in it is ever read by a shell.
std::vector<wxString> XdgEmailArguments(const MailMessage& message);

// Runs xdg-email (found on the PATH) with the message and waits for it.
// True when it started and reported success.
bool SendMail(const MailMessage& message);
