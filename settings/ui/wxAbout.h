// The About box: the logo on its side, title, version, notice and two contact links.
#pragma once

#include "app/ui/TesselDialog.h"

class wxHyperlinkEvent;

class wxAbout : public TesselDialog
{
public:
    // Ids of the two contact links.
    enum
    {
        ID_CONTACT_FIRST = 101,
        ID_CONTACT_SECOND = 102
    };

    explicit wxAbout(wxWindow* parent);

private:
    // A link opens a new mail to its own address; the dialog stays open.
    void OnLink(wxHyperlinkEvent& event);
};
