// The "Observer List" dialog: choosing, adding and deleting observers.
#include "catalog/ui/wxObserverList.h"

#include "app/HelpPages.h"
#include "app/ArtIds.h"
#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "catalog/ui/MakeObserverCurrent.h"
#include "catalog/ui/ObserverProperties.h"
#include "catalog/ui/wxGeneralEntry.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

// Lists the observer codes and serves two modes with the same controls and handlers. The
// constructor builds the dialog, fills the list and binds the events; OnOk, OnAdd and OnDelete
// then work on the list's selection. m_selectionMode decides whether OK also makes the choice
// current and whether the ID_ADD button closes the dialog or adds an observer. m_chosen is set
// only by OnOk, so it stays empty when the dialog is cancelled.
wxObserverList::wxObserverList(wxWindow* parent, bool selectionMode)
    : TesselDialog(parent, _("Observer List")), m_selectionMode(selectionMode)
{
    AddTitle(_("Observer List"), _("Select an observer."), TESSEL_ART_ICON_USERS);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(138, 102)), 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT);
    body->Add(m_list, 1, wxEXPAND | wxRIGHT, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    buttons->Add(m_ok, 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    // Both modes use the id ID_ADD for this button, labelled Close in selection mode; OnAdd tests
    // the mode and cancels there.
    auto* add = new wxButton(this, ID_ADD, selectionMode ? _("&Close") : _("&Add"));
    buttons->Add(add, 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    auto* remove = new wxButton(this, ID_DELETE, _("&Delete"));
    buttons->Add(remove, 0, wxEXPAND);
    // Hidden before FitContent runs, so that the sizer leaves no room for the button in selection
    // mode.
    remove->Show(!selectionMode);
    SetHelpPage(help_page::ObserverList);
    buttons->Add(MakeHelpButton(), 0, wxEXPAND | wxTOP, FromDIP(6));
    body->Add(buttons, 0);

    Content()->Add(body, 1, wxEXPAND | wxALL, FromDIP(12));
    FitContent();
    CentreOnParent();

    Fill();

    Bind(wxEVT_BUTTON, &wxObserverList::OnOk, this, wxID_OK);
    Bind(wxEVT_LISTBOX_DCLICK, &wxObserverList::OnOk, this, ID_LIST);
    Bind(wxEVT_BUTTON, &wxObserverList::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &wxObserverList::OnDelete, this, ID_DELETE);
    // There is no Cancel button: Escape and the close box cancel (the
    // toolkit would otherwise take them for OK).
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Finish(wxID_CANCEL); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Finish(wxID_CANCEL);
        else
            event.Skip();
    });
}

// Selects the last user's code if it is listed, else the first row. An empty list disables OK,
// which OnAdd enables again once there is an observer.
void wxObserverList::Fill()
{
    for (const wxString& code : ReadObservers())
        m_list->Append(code);
    if (m_list->IsEmpty())
        m_ok->Disable();
    else if (!m_list->SetStringSelection(VConfig::Get().Read(cfg::LastUser)))
        m_list->SetSelection(0);
    m_list->SetFocus();
}

void wxObserverList::OnOk(wxCommandEvent&)
{
    // A double click in the list arrives here as well as the OK button. With nothing selected the
    // text is empty and the dialog stays open.
    const wxString code = m_list->GetStringSelection();
    if (code.empty())
        return;
    m_chosen = code;
    // At start-up the caller makes the choice current, with the force flag.
    if (!m_selectionMode)
        MakeObserverCurrent(code);
    Finish(wxID_OK);
}

void wxObserverList::OnAdd(wxCommandEvent&)
{
    if (m_selectionMode)
    {
        Finish(wxID_CANCEL);
        return;
    }
    wxGeneralEntry entry(this, _("Add new observer"), _("Enter namecode for the new observer"),
                         _("Initials of the new observer"));
    // The check runs inside the entry dialog, after its length test, so a refused code can be
    // corrected there without typing it again from nothing.
    entry.SetCheck(ObserverCodeProblem);
    if (entry.ShowModal(wxEmptyString, 3, 3) != wxID_OK)
        return;
    // The code is normalised before the comparison, so that it is looked up in the form in which
    // it will be added. A code already in the list ends the command without a change.
    const wxString code = NormalizeObserverCode(entry.GetValue());
    if (code.empty() || m_list->FindString(code) != wxNOT_FOUND)
        return;
    // The list box sorts itself, so the new row need not be the last: BBB added to AAA and CCC
    // lands at position 1. Append returns that position, which is why its result is what gets
    // selected.
    if (AddObserverWithProperties(this, code))
        m_list->SetSelection(m_list->Append(code));
    m_ok->Enable(!m_list->IsEmpty());
}

void wxObserverList::OnDelete(wxCommandEvent&)
{
    const int selected = m_list->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    if (wxMessageBox(_("Do you really want to delete this observer and his observations?"), _("Observers"),
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;

    const wxArrayString strings = m_list->GetStrings();
    const std::vector<wxString> listed(strings.begin(), strings.end());
    const wxString code = listed[selected];
    // Planned before anything is removed, because the selected index and the current observer
    // describe the list as it still is.
    const ObserverListAfterDelete after = PlanObserverDeletion(listed, selected, GetCurrentObserver());
    // The list and the current observer are touched only after the removal succeeded; a failure
    // leaves both as they were.
    if (!RemoveObserver(code))
    {
        wxMessageBox(RemoveFailedMessage(code), _("Observers"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    m_list->Delete(selected);
    // The planned selection is applied after the row has gone, so it counts in the shortened list;
    // a negative value selects nothing.
    if (after.selection >= 0)
        m_list->SetSelection(after.selection);
    m_ok->Enable(!m_list->IsEmpty());
    // The current observer changes only when the plan names another one, so deleting some other
    // observer need not switch anything.
    if (after.current != GetCurrentObserver())
        MakeObserverCurrent(after.current);
}
