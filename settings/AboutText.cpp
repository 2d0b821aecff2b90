// What the About box says and how it writes to the authors.
#include "settings/AboutText.h"

#include <wx/intl.h>

wxString AboutVersion()
{
    return TESSEL_VERSION;
}

wxString AboutVersionLine()
{
    return _("Version") + " " + AboutVersion();
}

wxString AboutNotice()
{
    return _("Free software for keeping the log of variable-star observations.");
}

wxArrayString AboutContacts()
{
    wxArrayString contacts;
    contacts.Add("support@tessel-observers.org");
    contacts.Add("developers@tessel-observers.org");
    return contacts;
}

MailMessage AboutMail(const wxString& address)
{
    MailMessage mail;
    mail.recipient = address;
    mail.subject = wxString::Format(_("%s %s questions"), "Tessel", AboutVersion());
    return mail;
}
