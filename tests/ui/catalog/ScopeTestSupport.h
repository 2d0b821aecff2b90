// Driving the instrument dialogs in tests: a fixture with a frame and the pictures, clicks, and modal expectations.
#pragma once

#include "app/CurrentObserver.h"
#include "app/ui/TesselArtProvider.h"
#include "catalog/ui/ProductList.h"
#include "catalog/ui/VScopeDlg.h"
#include "db/VScopeDb.h"
#include "support/UiTestSupport.h"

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


// The product list, on which the product with that line is selected and OK pressed.
inline ExpectDialog<ProductList> PickProduct(const wxString& line)
{
    return ExpectDialog<ProductList>([line](ProductList* list) {
        const wxTreeItemId item = FindProduct(*list->GetTree(), list->GetTree()->GetRootItem(), line);
        EXPECT_TRUE(item.IsOk()) << line;
        if (!item.IsOk())
            return static_cast<int>(wxID_CANCEL);
        list->GetTree()->SelectItem(item);
        Click(*list, wxID_OK);
        return list->GetReturnCode();
    });
}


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

    TesselArtProvider* m_provider = new TesselArtProvider;
    wxFrame* m_frame = nullptr;
};
}  // namespace scopetest
