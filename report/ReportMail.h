// A report as a mail: its subject, and its files in the body for mail
// programs that should not get attachments.
#pragma once

#include "app/MailClient.h"

#include <wx/string.h>

#include <vector>

// The subject of a mail whose body is `body`: the body up to its first line break.
wxString MailSubject(const wxString& body);

// Appends each file's content to the body (for mail programs that should not
// get attachments): a line break, a line of 80 dashes and a line break before
// each. Files are read as UTF-8 (report files are ASCII), or as Latin-1 when
// they are not UTF-8 (the eclipsing file's header). False when a file cannot be read.
bool PutFilesInBody(wxString& body, const std::vector<wxString>& files);
