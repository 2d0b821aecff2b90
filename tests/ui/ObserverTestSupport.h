// Shared pieces of the observer dialog tests: a main window, and answers to nested modal dialogs.
#pragma once

#include "MainFrameTest.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/testing.h>

#include <functional>
#include <typeinfo>

// Answers a modal dialog of type T by running `act` on it; act returns what
// ShowModal returns.
template <class T>
class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>>
{
public:
    explicit ExpectDialog(std::function<int(T*)> act) : m_act(std::move(act)) {}

protected:
    int OnInvoked(T* dialog) const override { return m_act(dialog); }
    wxString GetDefaultDescription() const override { return typeid(T).name(); }

private:
    std::function<int(T*)> m_act;
};

// Presses the button as the user would; returns the code the dialog ended
// with (the button's id when the dialog did not set one), or 0 when it
// stayed open. A dialog whose ShowModal a test intercepted is shown first,
// so that its ending can be seen.
inline int Click(wxDialog* dialog, int id)
{
    if (!dialog->IsShown())
        dialog->Show();
    dialog->SetReturnCode(0);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->ProcessWindowEvent(event);
    if (dialog->IsShown())
        return 0;
    return dialog->GetReturnCode() != 0 ? dialog->GetReturnCode() : id;
}

