// Configuration utilities that touch windows.
#include "app/ui/ConfigUi.h"

#include "app/VConfig.h"
#include "app/ui/KeyboardHabits.h"

#include <wx/ctrlsub.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/window.h>

namespace
{
// Connects windows with the settings store and the help book. Tooltips and item lists are put on
// child controls found by id, and column widths travel between a list control and the store under
// a prefix. The help functions share one controller held in HelpController: ShowHelp creates it
// when needed and CloseHelp deletes it.
const int FallbackColumnWidth = 100;
// Wider than any screen: a stored width above it is no width an observer chose.
const int MaxColumnWidth = 10000;

// The help window closes on Escape and Ctrl+W: it has no Close button, and
// opened from a dialog it would otherwise keep the keyboard.
class HelpWithCloseKeys : public wxHtmlHelpController
{
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    // The toolkit calls this or CreateHelpDialog when it makes its help window, so the close keys
    // work in either form.
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        return WithCloseKeys(wxHtmlHelpController::CreateHelpFrame(data));
    }
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override
    {
        return WithCloseKeys(wxHtmlHelpController::CreateHelpDialog(data));
    }

private:
    template <class Window>
    static Window* WithCloseKeys(Window* window)
    {
        // The handler is bound to the window it captures, so it cannot outlive that pointer. Other
        // keys are skipped on to the toolkit.
        window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent& event) {
            if (IsWindowCloseKey(event))
                window->Close();
            else
                event.Skip();
        });
        return window;
    }
};

// Returns a reference, so a controller set or cleared by one function is seen at once by the
// others.
wxHtmlHelpController*& HelpController()
{
    static wxHtmlHelpController* controller = nullptr;
    return controller;
}
}  // namespace

void SetToolTips(wxWindow* window, const ToolTipEntry* table)
{
    if (!VConfig::Get().Read(cfg::UseTooltips))
        return;
    // The table has no count: without an end entry whose id is 0 or less, the loop would run past
    // it.
    for (const ToolTipEntry* entry = table; entry->id > 0; ++entry)
    {
        if (wxWindow* child = window->FindWindow(entry->id))
            child->SetToolTip(wxGetTranslation(entry->text));
    }
}

void FillItems(wxWindow* window, int id, const wxString& list)
{
    // wxItemContainer is not a wxWindow, so the cast goes across the control's bases; a missing
    // child or one without items gives null.
    auto* items = dynamic_cast<wxItemContainer*>(window->FindWindow(id));
    if (!items)
        return;
    for (const wxString& item : SplitList(list))
        items->Append(item);
}

void SaveColumns(wxListCtrl* list, const wxString& prefix)
{
    for (int i = 0; i < list->GetColumnCount(); ++i)
        VConfig::Get().Write(cfg::ColumnWidth(prefix, i), static_cast<long>(list->GetColumnWidth(i)));
}

void RestoreColumns(wxListCtrl* list, const wxString& headings, const wxString& prefix,
                    const std::vector<int>& defaultWidths)
{
    const wxArrayString titles = SplitList(headings);
    for (size_t i = 0; i < titles.size(); ++i)
    {
        long width = VConfig::Get().Read(cfg::ColumnWidth(prefix, static_cast<int>(i)));
        // With default widths 60 and 80 and three headings, unusable stored widths become 60, 80
        // and 100. A stored 10000 is still accepted.
        if (width <= 0 || width > MaxColumnWidth)
            width = i < defaultWidths.size() ? defaultWidths[i] : FallbackColumnWidth;
        list->InsertColumn(static_cast<long>(i), titles[i], wxLIST_FORMAT_LEFT, static_cast<int>(width));
    }
}

wxString HelpBookPath()
{
    // Each catalogue may name its own book by translating "tessel_en".
    return VConfig::Get().GetPath(PATH_SHARED, wxGetTranslation("tessel_en") + ".htb");
}

void ShowHelp(const wxString& page)
{
    wxHtmlHelpController*& controller = HelpController();
    if (page == "None")
    {
        // The old controller goes first, since the pointer is overwritten next. The new one looks
        // up the book's name again and so follows a changed language.
        CloseHelp();
        controller = new HelpWithCloseKeys(wxHF_DEFAULT_STYLE);
        controller->SetTitleFormat(_("Tessel Help: %s"));
        controller->AddBook(wxFileName(HelpBookPath()));
        return;
    }
    // The nested call fills the same static pointer, so controller is set when it returns.
    if (!controller)
        ShowHelp("None");
    if (page.empty())
        controller->DisplayContents();
    else
        controller->Display(page);
}

void CloseHelp()
{
    wxHtmlHelpController*& controller = HelpController();
    if (!controller)
        return;
    delete controller;
    // Cleared so that a second call does nothing and the next ShowHelp builds a new controller.
    controller = nullptr;
}
