// The "Observer" page of the Observer properties notebook: personal data and the code itself.
#pragma once

#include "app/ui/myPropPage.h"

class wxTextCtrl;

// Edits the current observer. A changed code renames the observer
// everywhere once the observer agrees.
class wxObserver : public myPropPage
{
public:
    // Control ids.
    enum
    {
        ID_CODE = 101,
        ID_NAME = 102,
        ID_ADDRESS = 103,
        ID_CITY = 104,
        ID_ZIP = 105,
        ID_COUNTRY = 106,
        ID_EMAIL = 107
    };

    // `codeFixed`: the observer is being added, so its code is not stored
    // anywhere yet and the code box is read-only.
    explicit wxObserver(wxWindow* parent, bool codeFixed = false);

    void Load() override;
    // Writes the personal data, then renames the observer when the code was
    // changed; false (the notebook stays open) for a refused code.
    bool Save() override;
    wxString GetTitle() const override;

private:
    wxTextCtrl* Box(int id) const;
    bool SaveCode(const wxString& oldCode);
};
