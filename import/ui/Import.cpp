// The "Import Observations" dialog.
#include "import/ui/Import.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ProgressDialogPercentageReporter.h"
#include "catalog/ui/VScopeDlg.h"
#include "import/ImportConfig.h"
#include "import/ImportFormats.h"
#include "import/ImportLineReader.h"
#include "import/ImportRun.h"
#include "import/ui/ImportClosingDlg.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
// Lets the user pick a format, a file or folder, an encoding and observers, then runs the import
// and shows its result. The format's spec decides between two paths: a single file carries one
// observer code, kept beside the file name, while a folder is searched for codes to select from.
// Changing the format discards the earlier choice; choosing a path fills the observer list, then
// the preview and the enabled state of the controls, both of which depend on that list. The import
// checks the choice again before it starts, and it calls back into the dialog for the questions it
// cannot answer itself.
const ToolTipEntry ToolTips[] = {
    {Import::ID_FORMAT, wxTRANSLATE("Select a VS data entry program, which data will be imported from.")},
    {Import::ID_PATH, wxTRANSLATE("Select a folder which contains observations of the selected VS data entry program.")},
    {Import::ID_BROWSE, wxTRANSLATE("Press this button to select a folder.")},
    {Import::ID_OBSERVERS, wxTRANSLATE("Select observers who's observations are intended to import.")},
    {Import::ID_ENCODING, wxTRANSLATE("How the characters of the file are read: the preview shows its first lines as "
                                      "they will be imported.")},
    {Import::ID_SKIP_DUPLICATES,
     wxTRANSLATE("Observations already in the log (same observer, star, band and time) are not stored again.")},
    {wxID_OK, wxTRANSLATE("Start importing observations.")},
    {wxID_CANCEL, wxTRANSLATE("Cancel modifications and close this dialog box.")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box.")},
    {0, nullptr}};

// Lines of the file the preview shows.
const size_t PreviewLines = 6;
// Characters of a line the preview shows without scrolling.
const int PreviewWidth = 72;

wxBitmap Glyph(const ImportFormatSpec& spec)
{
    return wxArtProvider::GetBitmap(spec.folder ? TESSEL_ART_GLYPH_FOLDER : TESSEL_ART_GLYPH_FILE, wxART_OTHER);
}
}  // namespace

Import::Import(wxWindow* parent) : TesselDialog(parent, _("Import Observations"))
{
    // Loaded before the controls are built, since the encoding choice starts from the stored
    // value.
    m_settings.Load();
    AddTitle(_("Import Observations"), _("Import observations from several kind of files."), TESSEL_ART_ICON_IMPORT);
    SetHelpPage("mn_import.html");
    const int gap = FromDIP(4);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(new wxStaticText(this, ID_LABEL, _("&Import data format")), 0, wxBOTTOM, gap);
    m_format = new wxListBox(this, ID_FORMAT, wxDefaultPosition, wxDefaultSize, ImportFormatNames(), wxLB_SINGLE);
    // Every format in sight, without scrolling.
    m_format->SetMinSize(wxSize(-1, static_cast<int>(m_format->GetCount()) * (GetCharHeight() + FromDIP(8)) + FromDIP(6)));
    m_format->SetSelection(0);
    body->Add(m_format, 0, wxEXPAND | wxBOTTOM, Margin());

    m_pathLabel = new wxStaticText(this, ID_PATH_LABEL, _("Observation &file"));
    body->Add(m_pathLabel, 0, wxBOTTOM, gap);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_path = new wxTextCtrl(this, ID_PATH, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(320, -1)), wxTE_READONLY);
    m_path->Disable();
    pathRow->Add(m_path, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    // Spec() asks the format list for its selection, so the list has to be created before this
    // button.
    m_browse = new wxBitmapButton(this, ID_BROWSE, Glyph(Spec()));
    pathRow->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL);
    body->Add(pathRow, 0, wxEXPAND | wxBOTTOM, Margin());

    auto* encodingRow = new wxBoxSizer(wxHORIZONTAL);
    encodingRow->Add(new wxStaticText(this, ID_LABEL, _("Text &encoding")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_encoding = new wxChoice(this, ID_ENCODING, wxDefaultPosition, wxDefaultSize, TextEncodingNames());
    // The names were added in enum order, so the stored enum value is also the row to select.
    m_encoding->SetSelection(m_settings.encoding);
    encodingRow->Add(m_encoding, 1, wxALIGN_CENTER_VERTICAL);
    body->Add(encodingRow, 0, wxEXPAND | wxBOTTOM, gap);
    // Wide enough for a record with its remarks, where the letters of the encoding show.
    m_preview = new wxTextCtrl(
        this, ID_PREVIEW, wxEmptyString, wxDefaultPosition,
        wxSize(PreviewWidth * GetCharWidth(), static_cast<int>(PreviewLines) * GetCharHeight() + FromDIP(8)),
        wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    body->Add(m_preview, 0, wxEXPAND | wxBOTTOM, Margin());

    body->Add(new wxStaticText(this, ID_LABEL, _("&Observers")), 0, wxBOTTOM, gap);
    m_observers = new wxListBox(this, ID_OBSERVERS, wxDefaultPosition, FromDIP(wxSize(-1, 80)), 0, nullptr,
                                wxLB_MULTIPLE | wxLB_SORT);
    // Stays disabled until UpdateButtons finds an observer in it.
    m_observers->Disable();
    body->Add(m_observers, 1, wxEXPAND | wxBOTTOM, Margin());

    m_skipDuplicates = new wxCheckBox(this, ID_SKIP_DUPLICATES, _("&Skip observations already stored"));
    m_skipDuplicates->SetValue(true);
    body->Add(m_skipDuplicates, 0);
    Content()->Add(body, 1, wxEXPAND | wxALL, Margin());

    m_import = AddButtons()->GetAffirmativeButton();
    m_import->SetLabel(_("I&mport"));
    m_import->Disable();
    FitContent();
    SetToolTips(ToolTips);
    CentreOnParent();

    m_format->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnFormat(); });
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_encoding->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdatePreview(); });
    // The event is not skipped, so the standard OK handling does not close the dialog: after a
    // refused choice it stays open, and a finished import closes it through Finish.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunImport(); }, wxID_OK);
}

int Import::Format() const
{
    return m_format->GetSelection();
}

// With no row selected, GetSelection gives wxNOT_FOUND and the lookup falls back to format 0. That
// row is dereferenced untested, so the format table must keep an entry 0.
const ImportFormatSpec& Import::Spec() const
{
    const ImportFormatSpec* spec = FindImportFormat(Format());
    return spec ? *spec : *FindImportFormat(0);
}

// A path and observers found for one format mean nothing to another, so all of them go together.
// UpdateButtons comes last because it judges by the emptied controls, and so disables the import.
void Import::ClearChoice()
{
    m_path->Clear();
    m_preview->Clear();
    m_observers->Clear();
    m_file.clear();
    m_fileCode.clear();
    UpdateButtons();
}

void Import::OnFormat()
{
    m_browse->SetBitmap(Glyph(Spec()));
    m_pathLabel->SetLabel(Spec().folder ? _("&Data folder") : _("Observation &file"));
    ClearChoice();
    // The label's new text may need another width than the old one.
    Layout();
}

// Nothing is changed until a dialog ends with OK, so cancelling keeps the earlier choice, preview
// and observers.
void Import::OnBrowse()
{
    wxString chosen;
    if (!Spec().folder)
    {
        wxFileDialog dialog(this, _("Open observation file"), wxEmptyString, wxEmptyString,
                            wxGetTranslation(Spec().wildcard), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        chosen = dialog.GetPath();
    }
    else
    {
        // Starts at the folder now shown, or at the one remembered in the settings when none has
        // been chosen yet.
        wxDirDialog dialog(this, _("Data folder"), m_path->GetValue().empty() ? m_settings.folder : m_path->GetValue(),
                           wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        chosen = dialog.GetPath();
    }
    ChoosePath(chosen);
}

// An observer list left empty is the mark of a refused path: the message explains why, and
// UpdateButtons then keeps the import disabled. Codes that are found start out selected, so a
// folder is imported whole unless the user deselects some.
void Import::ChoosePath(const wxString& path)
{
    m_path->SetValue(path);
    m_observers->Clear();
    if (!Spec().folder)
    {
        m_file = path;
        // An empty code means that no observer was found; the file name is kept all the same, so
        // the preview can still show what the file holds.
        m_fileCode = Spec().observerCode(path);
        if (!m_fileCode.empty())
            m_observers->SetSelection(m_observers->Append(m_fileCode));
        else
            wxMessageBox(wxString::Format(_("'%s' cannot be imported: no valid observer code was found in it.\n\nAn AAVSO "
                                            "file names its observer in a #OBSCODE= line of three letters or digits "
                                            "after its #TYPE line; a fixed-column report has it in columns 63 to 67 "
                                            "of every record."),
                                          wxFileName(path).GetFullName()),
                         GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    }
    else
    {
        // Remembered before the folder is checked, so the next browse starts here even when this
        // folder is refused.
        m_settings.folder = path;
        m_settings.Save();
        const wxString problem = FolderProblem(Format(), path);
        if (!problem.empty())
            wxMessageBox(problem, GetTitle(), wxOK | wxICON_EXCLAMATION, this);
        else
            for (const wxString& code : ObserverCodesInFolder(Format(), path))
                m_observers->SetSelection(m_observers->Append(code));
    }
    // Must follow the filling of the list: for a folder, the preview takes its file from the first
    // observer there.
    UpdatePreview();
    UpdateButtons();
    if (m_import->IsEnabled())
        m_import->SetFocus();
}

// For a folder, the first observer in the sorted list supplies the file, whether selected or not.
// Without a path the preview is emptied.
void Import::UpdatePreview()
{
    // Empty for a folder format, since only the single-file path sets it and a change of format
    // clears it.
    wxString path = m_file;
    if (Spec().folder && !m_observers->IsEmpty())
    {
        const std::vector<wxString> files = ObserverFiles(Format(), m_path->GetValue(), m_observers->GetString(0));
        path = files.empty() ? wxString() : files.front();
    }
    wxString refusal;
    const std::vector<wxString> lines =
        path.empty() ? std::vector<wxString>()
                     : FirstLines(path, static_cast<TextEncoding>(m_encoding->GetSelection()), PreviewLines, refusal);
    wxString text = refusal;
    for (const wxString& line : lines)
        text << (text.empty() ? "" : "\n") << line;
    // ChangeValue, unlike SetValue, sends no text event.
    m_preview->ChangeValue(text);
}

wxString Import::GetPreview() const
{
    return m_preview->GetValue();
}

// Looks only at whether observers are listed, not whether one is selected; CheckChoice tests the
// selection when the import is started.
void Import::UpdateButtons()
{
    const bool any = !m_observers->IsEmpty();
    m_path->Enable(!m_path->IsEmpty());
    m_observers->Enable(any);
    m_import->Enable(any);
}

// An enabled button is not enough: the user may have deselected every observer, or the folder may
// have changed since it was chosen. For a single file the list's selection is not consulted, only
// the stored file and code.
bool Import::CheckChoice()
{
    wxString problem;
    if (!Spec().folder)
    {
        if (m_file.empty() || m_fileCode.empty())
            problem = _("Valid observation file must be selected.");
    }
    else
    {
        problem = FolderProblem(Format(), m_path->GetValue());
        wxArrayInt selected;
        if (problem.empty() && m_observers->GetSelections(selected) == 0)
            problem = _("Select at least one observer whose observations will be imported.");
    }
    if (problem.empty())
        return true;
    wxMessageBox(problem, GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    return false;
}

// Runs the import to its end within this call, so the questions may capture the local progress
// dialog and title by reference. Once the choice is accepted, the dialog ends with OK whether the
// import completed, was cancelled or was stopped.
void Import::RunImport()
{
    if (!CheckChoice())
        return;
    const wxString title = GetTitle();
    ProgressDialogPercentageReporter progress(this, title, _("Importing observations"), TESSEL_ART_ICON_UPDATE,
                                              true);
    progress.Show();
    ImportQuestions questions;
    questions.registerObserver = [&](const wxString& code) {
        return wxMessageBox(wxString::Format(_("The imported observer %s is not registered in the Tessel.\n\nDo You "
                                               "want to import his/her observations, and add him/her to the "
                                               "observer list?"),
                                             code),
                            title, wxYES_NO | wxICON_QUESTION, this) == wxYES;
    };
    // Returns false when the scope dialog is dismissed, which tells the import that no scope was
    // set up.
    questions.newScope = [&](VScope& scope) {
        wxMessageBox(_("There is no scope for this observer. You have to set up a new scope for the imported "
                       "observations."),
                     title, wxOK | wxICON_EXCLAMATION, this);
        VScopeDlg dialog(this, scope, false);
        return dialog.ShowModal() == wxID_OK;
    };
    questions.cancelled = [&] { return progress.WasCancelled(); };

    // Saved before the run, so the encoding is remembered even if the import stops early.
    m_settings.encoding = static_cast<TextEncoding>(m_encoding->GetSelection());
    m_settings.Save();
    ImportRun run(progress, questions, m_skipDuplicates->GetValue(), m_settings.encoding);
    {
        // The block ends the busy cursor before the closing message waits for the user.
        wxBusyCursor busy;
        if (!Spec().folder)
            run.Import(Format(), m_file, {m_fileCode});
        else
        {
            std::vector<wxString> codes;
            wxArrayInt selected;
            m_observers->GetSelections(selected);
            for (int index : selected)
                codes.push_back(m_observers->GetString(index));
            run.Import(Format(), m_path->GetValue(), codes);
        }
    }
    // Hidden first, so that it does not stand beside the closing message.
    progress.Hide();
    m_closingMessage = run.ClosingMessage();
    // A stopped import gets a plain error box with the message; the others get the dialog whose
    // list can be saved.
    if (run.WasStopped())
        wxMessageBox(m_closingMessage, title, wxOK | wxICON_ERROR, this);
    else
    {
        ImportClosingDlg closing(this, title, run.Closing());
        closing.ShowModal();
    }
    Finish(wxID_OK);
}
