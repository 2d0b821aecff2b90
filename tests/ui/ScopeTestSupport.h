// Driving the instrument dialogs in tests: a fixture with a frame and the pictures, clicks, and modal expectations.
#pragma once

#include "app/CurrentObserver.h"
#include "app/ui/TesselArtProvider.h"
#include "catalog/ui/ProductList.h"
#include "catalog/ui/VScopeDlg.h"
#include "db/VScopeDb.h"
#include "support/TestEnv.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>

namespace scopetest
{
// A button click as the toolkit delivers it.
inline void Click(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_TRUE(button) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

inline wxTextCtrl* Text(wxWindow& window, int id)
{
    return dynamic_cast<wxTextCtrl*>(window.FindWindow(id));
}

// Selects the type in the dialog's choice as the user would.
inline void ChooseType(VScopeDlg& dialog, int type)
{
    auto* choice = dynamic_cast<wxChoice*>(dialog.FindWindow(VScopeDlg::ID_TYPE));
    const int index = choice->FindString(VScopeDb::TypeNames()[type]);
    ASSERT_NE(index, wxNOT_FOUND) << type;
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, VScopeDlg::ID_TYPE);
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

inline void TickFilters(VScopeDlg& dialog, const wxString& letters, bool ticked = true)
{
    for (wxUniChar letter : letters)
        dialog.GetFilterBox(letter)->SetValue(ticked);
}

// Types the telescope's values and name into the dialog.
inline void FillTelescope(VScopeDlg& dialog, const wxString& name, int type, const wxString& first,
                          const wxString& second)
{
    ChooseType(dialog, type);
    Text(dialog, VScopeDlg::ID_NAME)->ChangeValue(name);
    Text(dialog, VScopeDlg::ID_FIRST)->ChangeValue(first);
    Text(dialog, VScopeDlg::ID_SECOND)->ChangeValue(second);
}

// The tree item of the product whose line is `line`, or an invalid id.
inline wxTreeItemId FindProduct(wxTreeCtrl& tree, const wxTreeItemId& from, const wxString& line)
{
    if (auto* data = dynamic_cast<ProductData*>(tree.GetItemData(from)); data && data->GetLine() == line)
        return from;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk(); child = tree.GetNextChild(from, cookie))
    {
        if (const wxTreeItemId found = FindProduct(tree, child, line); found.IsOk())
            return found;
    }
    return {};
}

// A modal dialog of class Dialog, handled by `drive`, which returns the dialog's result.
template <class Dialog>
class Drive : public wxExpectModalBase<Dialog, Drive<Dialog>>
{
public:
    explicit Drive(std::function<int(Dialog*)> drive) : m_drive(std::move(drive)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return m_drive(dialog); }

private:
    std::function<int(Dialog*)> m_drive;
};

// The product list, on which the product with that line is selected and OK pressed.
inline Drive<ProductList> PickProduct(const wxString& line)
{
    return Drive<ProductList>([line](ProductList* list) {
        const wxTreeItemId item = FindProduct(*list->GetTree(), list->GetTree()->GetRootItem(), line);
        EXPECT_TRUE(item.IsOk()) << line;
        if (!item.IsOk())
            return static_cast<int>(wxID_CANCEL);
        list->GetTree()->SelectItem(item);
        Click(*list, wxID_OK);
        return list->GetReturnCode();
    });
}

// A message box with that text and caption, answered with `answer`.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    ExpectMessage(const wxString& message, const wxString& caption, int answer = wxID_OK)
        : m_message(message), m_caption(caption), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_message);
        EXPECT_EQ(dialog->GetTitle(), m_caption);
        return m_answer;
    }

private:
    wxString m_message;
    wxString m_caption;
    int m_answer;
};

// A world with a current observer ABC, the program's pictures and a parent frame.
class ScopeUiTest : public TesselTest
{
protected:
    void SetUp() override
    {
        SetCurrentObserver("ABC");
        wxArtProvider::Push(m_provider);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Tessel");
    }

    void TearDown() override
    {
        m_frame->Destroy();
        wxYield();
        wxArtProvider::Delete(m_provider);
    }

    // With TESSEL_SCREENSHOT_DIR set, the screen is saved there as `name`.png.
    static void Screenshot(wxWindow& window, const wxString& name)
    {
        const char* folder = getenv("TESSEL_SCREENSHOT_DIR");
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
        wxExecute(wxString::Format("import -window root %s/%s.png", folder, name), wxEXEC_SYNC);
    }

    TesselArtProvider* m_provider = new TesselArtProvider;
    wxFrame* m_frame = nullptr;
};
}  // namespace scopetest
