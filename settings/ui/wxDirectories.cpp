// The "Folder options" settings page.
#include "settings/ui/wxDirectories.h"

#include "app/ArtIds.h"
#include "app/FrameServices.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "settings/FolderOptions.h"
#include "settings/FolderPaths.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Shows the two folders and two switches of FolderOptions and writes them back. Load fills the
// controls and remembers the database folder as m_loadedDatabase; Save collects the controls into
// a new FolderOptions and lets its Save do the work, with that folder as the one to compare
// against. Questions that come up on the way return to the user through PagePrompts, which keeps
// the message boxes out of the saving code. Load has to run before Save, or the comparison starts
// from an empty folder name.
const wxColour FolderBoxColour(192, 200, 225);
const int FolderBoxWidth = 400;

const ToolTipEntry ToolTips[] = {
    {wxDirectories::ID_DATABASE, wxTRANSLATE("The folder of the observation database, tessel.db.")},
    {wxDirectories::ID_CHOOSE_DATABASE, wxTRANSLATE("Select Database Folder")},
    {wxDirectories::ID_REPORT, wxTRANSLATE("The folder where the report files are written.")},
    {wxDirectories::ID_CHOOSE_REPORT, wxTRANSLATE("Select Report Folder")},
    {wxDirectories::ID_SHOW_TOOLTIPS, wxTRANSLATE("Show a short help like this one on the controls of the dialogs.")},
    {wxDirectories::ID_USE_CHARTS,
     wxTRANSLATE("Work with chart identifiers: a chart column, and questions for missing charts.")},
    {0, nullptr},
};

// The questions and notices of saving, as message boxes over the page.
class PagePrompts : public FolderPrompts
{
public:
    // The page is only borrowed as parent of the message boxes; Save keeps the object on its
    // stack, so it cannot outlive the page's call.
    PagePrompts(wxWindow* page, const wxString& caption) : m_page(page), m_caption(caption) {}

    bool AskMoveDatabase() override
    {
        return Ask(_("Directory containing data has changed.\n\nDo you want to move database into the new location?"));
    }
    bool AskOverwrite(const wxString& name) override
    {
        return Ask(
            wxString::Format(_("File %s exists in the destination folder.\n\nDo you want to overwrite it?"), name));
    }
    void Tell(const wxString& message) override { wxMessageBox(message, m_caption, wxOK | wxICON_WARNING, m_page); }
    bool AskCreateDatabaseFolder(const wxString& folder) override
    {
        return Ask(wxString::Format(_("The folder %s does not exist. Create it and start a new, empty log there?"),
                                    folder));
    }
    void TellDatabaseStays(const wxString& folder) override
    {
        wxMessageBox(wxString::Format(_("The database could not be moved into the new folder, so the database "
                                        "folder stays %s."),
                                      folder),
                     m_caption, wxOK | wxICON_WARNING, m_page);
    }

private:
    bool Ask(const wxString& question)
    {
        // Only an explicit Yes agrees; any other way of closing the box counts as No.
        return wxMessageBox(question, m_caption, wxYES_NO | wxICON_QUESTION, m_page) == wxYES;
    }

    wxWindow* m_page;
    wxString m_caption;
};
}  // namespace

// `noMove` is only stored here; it takes effect in Save, where it is passed on to
// FolderOptions::Save.
wxDirectories::wxDirectories(wxWindow* parent, bool noMove)
    : myPropPage(parent, "mn_directories.html"), m_noMove(noMove)
{
    // Created in the order of the tab key: each label, its box, its button.
    auto* folders = new wxFlexGridSizer(3, FromDIP(6), FromDIP(6));
    // Extra width goes to the middle column, the text boxes; labels and buttons keep their size.
    folders->AddGrowableCol(1);
    // Adds exactly three cells, one row of the grid. Only the text box is returned, because the
    // page reads and writes it later; the button is reached through its id.
    const auto addFolderRow = [&](int labelId, const wxString& label, int boxId, int buttonId) {
        folders->Add(new wxStaticText(this, labelId, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* box = new wxTextCtrl(this, boxId, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(FolderBoxWidth, -1)));
        box->SetBackgroundColour(FolderBoxColour);
        folders->Add(box, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        folders->Add(new wxBitmapButton(this, buttonId, wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_FOLDER, wxART_OTHER)),
                     0, wxALIGN_CENTER_VERTICAL);
        return box;
    };
    m_database = addFolderRow(ID_DATABASE_LABEL, _("&Database"), ID_DATABASE, ID_CHOOSE_DATABASE);
    m_report = addFolderRow(ID_REPORT_LABEL, _("&Reports"), ID_REPORT, ID_CHOOSE_REPORT);

    m_showTooltips = new wxCheckBox(this, ID_SHOW_TOOLTIPS, _("&Show Tooltips"));
    m_useCharts = new wxCheckBox(this, ID_USE_CHARTS, _("&Use Charts"));

    auto* top = new wxBoxSizer(wxVERTICAL);
    const int margin = FromDIP(12);
    top->Add(folders, 0, wxEXPAND | wxALL, margin);
    top->Add(m_showTooltips, 0, wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(m_useCharts, 0, wxALL, margin);
    SetSizerAndFit(top);

    // Pictures alone say nothing to a screen reader.
    FindWindow(ID_CHOOSE_DATABASE)->SetName(_("Select Database Folder"));
    // Found by id because addFolderRow does not return the buttons; both rows must exist by now,
    // or FindWindow would give null.
    FindWindow(ID_CHOOSE_REPORT)->SetName(_("Select Report Folder"));
    SetToolTips(this, ToolTips);

    // The handlers read m_database and m_report when clicked, and both were set above.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseFolder(m_database, _("Select Database Folder")); },
         ID_CHOOSE_DATABASE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseFolder(m_report, _("Select Report Folder")); },
         ID_CHOOSE_REPORT);
    // "Ask for charts" on the new-observation page follows "Use Charts" at once.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { TellOtherPages(cfg::UseCharts, m_useCharts->GetValue()); },
         ID_USE_CHARTS);
}

wxString wxDirectories::GetTitle() const
{
    return _("Folder options");
}

void wxDirectories::Load()
{
    const FolderOptions options = FolderOptions::Loaded();
    // ChangeValue, unlike SetValue, sends no text event, so filling the page does not look like
    // typing.
    m_report->ChangeValue(options.reportFolder);
    m_database->ChangeValue(options.databaseFolder);
    // The folder a later Save compares with. If /a was loaded and the box now says /b, Save passes
    // both, and the difference is what makes it a change of folder.
    m_loadedDatabase = options.databaseFolder;
    m_showTooltips->SetValue(options.useTooltips);
    m_useCharts->SetValue(options.useCharts);
}

// Returns true only when everything was saved as entered. Each refusal puts the user back at a box
// that can be corrected, and the values typed stay in the controls.
bool wxDirectories::Save()
{
    FolderOptions options;
    options.reportFolder = m_report->GetValue();
    options.databaseFolder = m_database->GetValue();
    options.useTooltips = m_showTooltips->GetValue();
    options.useCharts = m_useCharts->GetValue();

    PagePrompts prompts(this, GetTitle());
    // Saves first and sorts out the result afterwards; the prompts may open message boxes before
    // this call returns.
    const FolderSaveResult result = options.Save(m_loadedDatabase, m_noMove, prompts);
    // Check takes the condition that is wrong, not the one wanted: it returns false when the
    // result is ReportFolderInvalid, after dealing with the message and the box named.
    if (!Check(result == FolderSaveResult::ReportFolderInvalid,
               _("Cannot create Tessel Report folder. Change the folder name to be valid, or select an existing."),
               GetTitle(), m_report))
        return false;
    // The user has just answered a question about this folder, so the focus moves without another
    // message.
    if (result == FolderSaveResult::DatabaseFolderDeclined)
    {
        m_database->SetFocus();
        return false;
    }
    if (!Check(result == FolderSaveResult::DatabaseFolderInvalid,
               _("Cannot create Tessel Database folder. Change the folder name to be valid, or select an existing."),
               GetTitle(), m_database))
        return false;

    // From here on the options were stored. The boxes show the folders as `options` holds them
    // after the save, which may differ from what was typed.
    m_report->ChangeValue(options.reportFolder);
    m_database->ChangeValue(options.databaseFolder);
    // A second OK (after a later page failed) must not ask to move again.
    m_loadedDatabase = options.databaseFolder;
    // There may be no main window yet, as in the folder step at start-up.
    if (FrameServices* frame = GetFrameServices())
        frame->UpdateTexts();

    // Tested only after the boxes, m_loadedDatabase and the main window are up to date, because
    // the refusals above leave early and this result does not. Returning false still keeps the
    // page from counting as saved.
    if (result == FolderSaveResult::DatabaseStayed)
    {
        m_database->SetFocus();
        return false;
    }
    return true;
}

void wxDirectories::ChooseFolder(wxTextCtrl* box, const wxString& title)
{
    // An empty box starts the chooser in the user's local data folder.
    const wxString start =
        box->GetValue().empty() ? VConfig::Get().GetPath(PATH_LOCALDATA, wxEmptyString) : box->GetValue();
    wxDirDialog chooser(this, title, start, wxDD_DEFAULT_STYLE);
    // Cancelling leaves the box as it was. A chosen folder is only put into the box; nothing is
    // stored until Save.
    if (chooser.ShowModal() == wxID_OK)
        box->SetValue(NormalizeFolder(chooser.GetPath()));
}
