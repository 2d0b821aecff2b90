// The star list.
#include "catalog/ui/VStarListDlg.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/KeyboardHabits.h"
#include "app/ui/ListDialog.h"
#include "catalog/StarEdits.h"
#include "catalog/ui/VStarDlg.h"
#include "catalog/ui/myVLListCtrl.h"
#include "db/ObserverStars.h"
#include "db/VStarDb.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

namespace
{
// Lists variable stars and lets the user find, add, inspect, change and delete them. The selected
// star decides which buttons are open, so UpdateButtons runs after each change of selection.
// Modify and Delete take the selected identifier and read the star afresh from the database before
// they act on it. After a change to a star's data, ShowStar reloads the list and selects by
// identifier, since row numbers may have moved. Changes are written as they are made, and closing
// the dialog keeps the column widths.
const char* const ColumnPrefix = "ValList";

// The background of a find field whose text names no star.
const wxColour NotFound(255, 214, 214);

wxString Caption()
{
    return _("Variable Star Data");
}

// Widths that show a whole designation, a usual name, an AUID and a type in
// the list's font, and never less than the classic 60, 85, 80 and 60 pixels.
std::vector<int> DefaultWidths(const wxWindow& list)
{
    const int classic[] = {60, 85, 80, 60};
    const char* const samples[] = {"0000+00A", "V0000 AAA", "000-AAA-000", "UGSU+E"};
    std::vector<int> widths;
    // If "0000+00A" measures 50 pixels, 50 + 16 = 66 beats the classic 60; at 40 pixels the sum is
    // 56 and the column stays at 60.
    for (int column = 0; column < 4; ++column)
        widths.push_back(std::max(classic[column], list.GetTextExtent(samples[column]).x + 16));
    return widths;
}
}  // namespace

VStarListDlg::VStarListDlg(wxWindow* parent)
    : TesselDialog(parent, Caption(), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(Caption(), _("View and manage variable star data."), TESSEL_ART_ICON_STAR);
    SetHelpPage("mn_valtable.html");

    m_list = new myVLListCtrl(this, ID_LIST);
    // Must precede the sum below, which reads the widths from the list: the minimum size then fits
    // the columns as restored, not just the defaults.
    RestoreColumns(m_list, _("Harvard|Variable|AUID|Type"), ColumnPrefix, DefaultWidths(*m_list));
    int width = 0;
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
        width += m_list->GetColumnWidth(column);
    // Room for every column and the scroll bar, and for a good number of rows.
    m_list->SetMinSize(wxSize(width + FromDIP(30), FromDIP(360)));

    auto* find = new wxBoxSizer(wxHORIZONTAL);
    find->Add(new wxStaticText(this, wxID_ANY, _("&Find")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    // With this style Enter arrives as a text-enter event, bound below to move the focus to the
    // list, instead of pressing a default button.
    m_find = new wxTextCtrl(this, ID_FIND, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    m_find->SetHint(_("Name, Harvard designation or AUID"));
    find->Add(m_find, 1);
    Content()->Add(find, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, Margin());

    const int gap = FromDIP(6);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, ID_NEW, _("&New")), 0, wxEXPAND | wxBOTTOM, gap);
    m_modify = new wxButton(this, ID_MODIFY, _("&Details"));
    // GetBestSize goes by the label of the moment, so the first label is measured before the
    // second replaces it.
    const wxSize detailsSize = m_modify->GetBestSize();
    m_modify->SetLabel(_("&Modify"));
    // The button switches between both labels without changing its width.
    m_modify->SetMinSize(wxSize(std::max(detailsSize.x, m_modify->GetBestSize().x), -1));
    buttons->Add(m_modify, 0, wxEXPAND | wxBOTTOM, gap);
    m_delete = new wxButton(this, ID_DELETE, _("&Delete"));
    buttons->Add(m_delete, 0, wxEXPAND | wxBOTTOM, gap);
    buttons->AddStretchSpacer();
    buttons->Add(MakeHelpButton(), 0, wxEXPAND | wxBOTTOM, gap);
    buttons->Add(new wxButton(this, wxID_CLOSE, _("&Close")), 0, wxEXPAND);

    PlaceListAndButtons(this, Content(), m_list, buttons);
    UpdateButtons();

    m_find->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FindTyped(); });
    m_find->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { m_list->SetFocus(); });
    // The hook sees a key before the focused control does, so the find key works from the list as
    // well. Other keys must be skipped, or they would not reach the controls.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (!IsFindKey(event))
            return event.Skip();
        m_find->SetFocus();
        m_find->SelectAll();
    });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    BindListCommands(m_list, ID_MODIFY, ID_DELETE);
    Bind(wxEVT_BUTTON, &VStarListDlg::OnNew, this, ID_NEW);
    Bind(wxEVT_BUTTON, &VStarListDlg::OnModify, this, ID_MODIFY);
    Bind(wxEVT_BUTTON, &VStarListDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &VStarListDlg::OnClose, this, wxID_CLOSE);
}

// There are three states: with no star selected both buttons are disabled; one of the user's own
// stars can be modified and deleted; any other star opens for its details and cannot be deleted.
void VStarListDlg::UpdateButtons()
{
    const VStar& star = m_list->SelectedStar();
    const bool own = star.Exists() && IsUserStar(star);
    m_modify->SetLabel(own ? _("&Modify") : _("&Details"));
    m_modify->Enable(star.Exists());
    m_delete->Enable(own);
}

// Runs on each change of the find text. A text without a match leaves the selection where it was
// and colours the field.
void VStarListDlg::FindTyped()
{
    const StarListModel& rows = m_list->GetModel();
    const long row = rows.FindText(m_find->GetValue());
    if (row != -1)
    {
        m_list->SelectId(rows.GetStar(row).id);
        UpdateButtons();
    }
    // Blank text is not a failed search, so it keeps the normal background; wxNullColour brings
    // that back after a miss.
    m_find->SetBackgroundColour(row == -1 && !m_find->GetValue().Strip(wxString::both).empty() ? NotFound
                                                                                              : wxNullColour);
    m_find->Refresh();
}

// The order matters: the reload brings in a star that was just added, which SelectId could not
// find before, and the buttons are set from the star selected at the end.
void VStarListDlg::ShowStar(int id)
{
    m_list->Reload();
    m_list->SelectId(id);
    m_list->SetFocus();
    UpdateButtons();
}

void VStarListDlg::Warn(const wxString& message)
{
    wxMessageBox(message, GetTitle(), wxOK | wxICON_EXCLAMATION, this);
}

void VStarListDlg::OnNew(wxCommandEvent&)
{
    VStarDlg dialog(this);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const StarAddition added =
        AddUserStar({dialog.GetStarName(), dialog.GetHarvard(), dialog.GetAuid(), dialog.GetType()});
    // The star that comes back tells the outcome: if it does not exist, nothing was stored and
    // there is nothing to select.
    if (!added.star.Exists())
    {
        Warn(_("The new variable cannot be inserted into the table."));
        return;
    }
    // A star that was in the table already keeps its eclipsing setting; the tick applies to a
    // newly added one.
    if (!added.existed && dialog.IsEclipsing())
        SetEclipsingProgramme(added.star.id, true);
    // This applies to a star found in the table as well. An empty box is not acted on, so such a
    // star is not taken off the programme here.
    if (dialog.GetProgramme())
        SetProgrammeStar(added.star.id, true);
    // Tells why no new row appears; ShowStar then selects the star that was there.
    if (added.existed)
        wxMessageBox(wxString::Format(_("The variable star %s is in the table already."), added.star.name),
                     GetTitle(), wxOK | wxICON_INFORMATION, this);
    ShowStar(added.star.id);
}

void VStarListDlg::OnModify(wxCommandEvent&)
{
    const int selected = m_list->SelectedId();
    if (selected == -1)
        return;
    const VStar star = VStarDb::Get().GetById(selected);
    if (!star.Exists())
    {
        Warn(_("The variable cannot be found in the database."));
        return;
    }
    VStarDlg dialog(this);
    dialog.SetStarName(star.name);
    dialog.SetHarvard(star.harvard);
    dialog.SetAuid(star.auid);
    dialog.SetType(star.type);
    dialog.SetSource(star.source);
    // A star that is not the user's own opens read-only, though both ticks can still be changed.
    dialog.SetReadOnly(!IsUserStar(star));
    const bool programme = IsProgrammeStar(star.id);
    dialog.SetProgramme(programme);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The programme tick is stored apart from the star's data and before them, so it stands even
    // if the merge question below is declined. The reload is needed here because ShowStar is not
    // reached when nothing else changes.
    if (dialog.GetProgramme() != programme)
    {
        SetProgrammeStar(star.id, dialog.GetProgramme());
        m_list->Reload();
    }

    // A listed star, and one of the programme, changes its programme alone.
    const bool programmeChanged = ProgrammeSource(star.source, dialog.IsEclipsing()) != star.source;
    // Starts as the star opened and is replaced by what ApplyStarModification returns, so that the
    // later steps act on the star that now holds the data.
    int id = star.id;
    bool changed = programmeChanged;
    if (!dialog.IsReadOnly())
    {
        const StarModification plan = PlanStarModification(
            star, {dialog.GetStarName(), dialog.GetHarvard(), dialog.GetAuid(), dialog.GetType()});
        // The question comes before the plan is applied, with No preset, and any answer but Yes
        // leaves the star's data alone.
        if (plan.kind == StarModification::Overwrite &&
            wxMessageBox(MergeQuestion(plan), GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
            return;
        id = ApplyStarModification(plan);
        changed = changed || plan.kind != StarModification::Unchanged;
    }
    // An id of -1 stops the test early, so SetEclipsingProgramme is not called without a star. For
    // a read-only star this call is the one change made to its record here.
    if (id == -1 || !SetEclipsingProgramme(id, dialog.IsEclipsing()))
    {
        Warn(_("The data of the variable cannot be modified."));
        return;
    }
    // With nothing changed, the list need not be reloaded.
    if (changed)
        ShowStar(id);
}

void VStarListDlg::OnDelete(wxCommandEvent&)
{
    const int selected = m_list->SelectedId();
    if (selected == -1)
        return;
    const VStar star = VStarDb::Get().GetById(selected);
    // The checks come before the question, so the user is not asked to confirm a deletion that
    // would then be refused.
    switch (CheckStarDelete(star))
    {
    case StarDeleteCheck::Missing:
        Warn(_("The variable cannot be found in the database."));
        return;
    case StarDeleteCheck::NotUsers:
        Warn(_("You cannot delete star which is not inserted into the list by You."));
        return;
    case StarDeleteCheck::HasObservations:
        Warn(_("There are observations for this variable, so it cannot be deleted."));
        return;
    case StarDeleteCheck::Ok:
        break;
    }
    if (wxMessageBox(_("Do You really want to delete this variable?"), GetTitle(), wxYES_NO | wxICON_QUESTION, this) !=
        wxYES)
        return;
    // The star below (or, for the last row, above) takes the selection.
    const StarListModel& rows = m_list->GetModel();
    // The neighbour has to be found before the deletion, while the row still stands. With rows 0
    // to 4, deleting row 1 picks row 2; deleting row 4 finds no row 5 and picks row 3. GetStar is
    // thus asked for rows past either end: in a list of one row, for 1 and for -1.
    const long row = rows.FindRow(selected);
    const int neighbour = rows.GetStar(row + 1).Exists() ? rows.GetStar(row + 1).id : rows.GetStar(row - 1).id;
    // Zero counts as failure too: no star was removed, so the list stays as it is.
    if (VStarDb::Get().Delete(star) <= 0)
    {
        Warn(_("The variable cannot be deleted from the table."));
        return;
    }
    ShowStar(neighbour);
}

void VStarListDlg::OnClose(wxCommandEvent&)
{
    SaveColumns(m_list, ColumnPrefix);
    // The result is OK in any case, as the changes are already stored and there is nothing to
    // cancel.
    Finish(wxID_OK);
}

