// What the UI tests share: clicks, answers to modal dialogs, letting the toolkit settle, screenshots and the main window.
#pragma once

#include "app/ui/ConfigUi.h"
#include "app/ui/TesselArtProvider.h"
#include "shell/MainFrameLayout.h"
#include "shell/ui/TesselFrame.h"
#include "support/TestEnv.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

// Lets the toolkit deliver what is pending; GTK needs a few rounds after each
// simulated key or pointer action.
inline void Settle(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i)
        wxYield();
}

// A button click as the toolkit delivers it: a wxEVT_BUTTON sent from the button.
inline void Click(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_TRUE(button) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Presses a button that may end the dialog; returns the code the dialog ended
// with (the button's id when the dialog did not set one), or 0 when it stayed
// open. A dialog whose ShowModal a test intercepted is shown first, so that
// its ending can be seen.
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

// Answers a modal dialog of type T (inside wxTEST_DIALOG) by running `act` on
// it; act returns what ShowModal returns.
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

// A message box's answer as ShowModal gives it, whether written wxYES or wxID_YES.
inline int MessageAnswer(int answer)
{
    switch (answer)
    {
    case wxYES:
        return wxID_YES;
    case wxNO:
        return wxID_NO;
    case wxOK:
        return wxID_OK;
    case wxCANCEL:
        return wxID_CANCEL;
    default:
        return answer;
    }
}

// A message box with exactly that text and caption, answered with `answer`.
inline ExpectDialog<wxMessageDialog> ExpectMessage(const wxString& message, const wxString& caption,
                                                   int answer = wxID_OK)
{
    return ExpectDialog<wxMessageDialog>([=](wxMessageDialog* box) {
        EXPECT_EQ(box->GetMessage(), message);
        EXPECT_EQ(box->GetTitle(), caption);
        return MessageAnswer(answer);
    });
}

// A message box whose text holds `part`, with that caption, answered with `answer`.
inline ExpectDialog<wxMessageDialog> ExpectMessageHolding(const wxString& part, const wxString& caption,
                                                          int answer = wxID_OK)
{
    return ExpectDialog<wxMessageDialog>([=](wxMessageDialog* box) {
        EXPECT_TRUE(box->GetMessage().Contains(part)) << box->GetMessage();
        EXPECT_EQ(box->GetTitle(), caption);
        return MessageAnswer(answer);
    });
}

// With TESSEL_SCREENSHOT_DIR set, the window as it is on screen is saved there as `name`.png.
inline void Screenshot(wxWindow& window, const wxString& name)
{
    const char* folder = std::getenv("TESSEL_SCREENSHOT_DIR");
    if (!folder)
        return;
    window.Raise();
    // The pointer out of the way, so that no control shows its hover look.
    wxUIActionSimulator().MouseMove(0, 0);
    for (int i = 0; i < 5; ++i)
    {
        wxYield();
        wxMilliSleep(100);
    }
    const wxRect r = window.GetScreenRect();
    wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", r.width, r.height, r.x, r.y, folder,
                               name),
              wxEXEC_SYNC);
}

// The file name of the page the help window shows ("mn_remarks.html"), or an
// empty text when no help window is open.
inline wxString ShownHelpPage()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
        if (frame && frame->IsShown() && frame->GetHelpWindow())
            return frame->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().AfterLast(':').AfterLast('/');
    }
    return wxString();
}

// Presses F1 on the keyboard with the focus on `focus` and returns the help
// page it opened (ShownHelpPage), closing the help window again.
inline wxString HelpPageOfF1(wxWindow* focus)
{
    CloseHelp();
    wxUIActionSimulator keys;
    // Without a window manager the keys go to the window under the pointer.
    keys.MouseMove(focus->GetScreenRect().GetTopLeft() + wxPoint(2, 2));
    wxYield();
    focus->SetFocus();
    wxYield();
    keys.Char(WXK_F1);
    Settle(5);
    const wxString page = ShownHelpPage();
    CloseHelp();
    Settle();
    return page;
}

// A test with the program's main window and its pictures.
class MainFrameTest : public TesselTest
{
protected:
    void SetUp() override
    {
        wxArtProvider::Push(m_provider);
        m_frame = new TesselFrame(MainTitle(wxEmptyString), wxDefaultPosition, wxSize(560, 360));
        m_frame->Show();
        wxYield();
    }

    void TearDown() override
    {
        // A test may have closed the window already.
        if (!wxTheApp->IsScheduledForDestruction(m_frame))
            m_frame->Destroy();
        wxYield();
        wxArtProvider::Delete(m_provider);
    }

    TesselArtProvider* m_provider = new TesselArtProvider;
    TesselFrame* m_frame = nullptr;
};
