// What the About box says and how it writes to the authors.
#pragma once

#include "app/MailClient.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// The release shown: "3.0.0".
wxString AboutVersion();
// "Version 3.0.0", translated.
wxString AboutVersionLine();
// The one-line notice under the version, translated.
wxString AboutNotice();
// The two contact addresses, as the links show them and mail them.
wxArrayString AboutContacts();
// A new mail to `address` with the subject "Tessel 3.0.0 questions" (translated).
MailMessage AboutMail(const wxString& address);
