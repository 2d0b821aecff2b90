// The "Import Observations" dialog.
#include "import/ui/Import.h"

#include "app/ArtIds.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ProgressDialogPercentageReporter.h"
#include "catalog/ui/VScopeDlg.h"
#include "import/ImportFormats.h"
#include "import/ImportRun.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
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
const ToolTipEntry ToolTips[] = {
    {Import::ID_FORMAT, wxTRANSLATE("Select a VS data entry program, which data will be imported from.")},
    {Import::ID_PATH, wxTRANSLATE("Select a folder which contains observations of the selected VS data entry program.")},
    {Import::ID_BROWSE, wxTRANSLATE("Press this button to select a folder.")},
    {Import::ID_OBSERVERS, wxTRANSLATE("Select observers who's observations are intended to import.")},
    {Import::ID_SKIP_DUPLICATES,
     wxTRANSLATE("Observations already in the log (same observer, star, band and time) are not stored again.")},
    {wxID_OK, wxTRANSLATE("Start importing observations.")},
    {wxID_CANCEL, wxTRANSLATE("Cancel modifications and close this dialog box.")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box.")},
    {0, nullptr}};

wxBitmap Glyph(int format)
{
    return wxArtProvider::GetBitmap(format == IMPORT_FILE ? TESSEL_ART_GLYPH_FILE : TESSEL_ART_GLYPH_FOLDER,
                                    wxART_OTHER);
}
}  // namespace

Import::Import(wxWindow* parent) : TesselDialog(parent, _("Import Observations"))
{
    AddTitle(_("Import Observations"), _("Import observations from several kind of files."), TESSEL_ART_ICON_IMPORT);
    SetHelpPage("mn_import.html");
    const int gap = FromDIP(4);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(new wxStaticText(this, ID_LABEL, _("&Import data format")), 0, wxBOTTOM, gap);
    m_format = new wxListBox(this, ID_FORMAT, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    FillItems(this, ID_FORMAT, wxGetTranslation(ImportFormatList()));
    // Every format in sight, without scrolling.
    m_format->SetMinSize(wxSize(-1, static_cast<int>(m_format->GetCount()) * (GetCharHeight() + 8) + 6));
    m_format->SetSelection(IMPORT_FILE);
    body->Add(m_format, 0, wxEXPAND | wxBOTTOM, 8);

    m_pathLabel = new wxStaticText(this, ID_PATH_LABEL, _("Observation &file"));
    body->Add(m_pathLabel, 0, wxBOTTOM, gap);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_path = new wxTextCtrl(this, ID_PATH, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(320, -1)), wxTE_READONLY);
    m_path->Disable();
    pathRow->Add(m_path, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_browse = new wxBitmapButton(this, ID_BROWSE, Glyph(IMPORT_FILE));
    pathRow->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL);
    body->Add(pathRow, 0, wxEXPAND | wxBOTTOM, Margin());

    body->Add(new wxStaticText(this, ID_LABEL, _("&Observers")), 0, wxBOTTOM, gap);
    m_observers = new wxListBox(this, ID_OBSERVERS, wxDefaultPosition, FromDIP(wxSize(-1, 80)), 0, nullptr,
                                wxLB_MULTIPLE | wxLB_SORT);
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
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunImport(); }, wxID_OK);
}

int Import::Format() const
{
    return m_format->GetSelection();
}

void Import::ClearChoice()
{
    m_path->Clear();
    m_observers->Clear();
    m_file.clear();
    m_fileCode.clear();
    UpdateButtons();
}

void Import::OnFormat()
{
    const bool file = Format() == IMPORT_FILE;
    m_browse->SetBitmap(Glyph(Format()));
    m_pathLabel->SetLabel(file ? _("Observation &file") : _("&Data folder"));
    ClearChoice();
    Layout();
}

void Import::OnBrowse()
{
    wxString chosen;
    if (Format() == IMPORT_FILE)
    {
        wxFileDialog dialog(this, _("Open observation file"), wxEmptyString, wxEmptyString,
                            _("AAVSO report files (*.txt;*.csv;*.tsv;*.aavso;*.sum)|*.txt;*.csv;*.tsv;*.aavso;*.sum|Any files (*.*)|*.*"),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        chosen = dialog.GetPath();
    }
    else
    {
        wxDirDialog dialog(this, _("Data folder"), m_path->GetValue().empty() ? m_folder : m_path->GetValue(),
                           wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        chosen = dialog.GetPath();
    }
    ChoosePath(chosen);
}

void Import::ChoosePath(const wxString& path)
{
    m_path->SetValue(path);
    m_observers->Clear();
    if (Format() == IMPORT_FILE)
    {
        m_file = path;
        m_fileCode = ObserverCodeOfFile(path);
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
        m_folder = path;
        const wxString problem = FolderProblem(Format(), path);
        if (!problem.empty())
            wxMessageBox(problem, GetTitle(), wxOK | wxICON_EXCLAMATION, this);
        else
            for (const wxString& code : ObserverCodesInFolder(Format(), path))
                m_observers->SetSelection(m_observers->Append(code));
    }
    UpdateButtons();
    if (m_import->IsEnabled())
        m_import->SetFocus();
}

void Import::UpdateButtons()
{
    const bool any = !m_observers->IsEmpty();
    m_path->Enable(!m_path->IsEmpty());
    m_observers->Enable(any);
    m_import->Enable(any);
}

bool Import::CheckChoice()
{
    wxString problem;
    if (Format() == IMPORT_FILE)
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

void Import::RunImport()
{
    if (!CheckChoice())
        return;
    const wxString title = GetTitle();
    ProgressDialogPercentageReporter progress(this, title, _("Importing observations"), TESSEL_ART_ICON_UPDATE,
                                              true);
    progress.Show();
    ImportQuestions questions;
    questions.registerObserver = [&](const wxString&) {
        return wxMessageBox(_("The imported observer is not registered in the Tessel.\n\nDo You want to import "
                              "his/her observations, and add him/her to the observer list?"),
                            title, wxYES_NO | wxICON_QUESTION, this) == wxYES;
    };
    questions.newScope = [&](VScope& scope) {
        wxMessageBox(_("There is no scope for this observer. You have to set up a new scope for the imported "
                       "observations."),
                     title, wxOK | wxICON_EXCLAMATION, this);
        VScopeDlg dialog(this, scope, false);
        return dialog.ShowModal() == wxID_OK;
    };
    questions.cancelled = [&] { return progress.WasCancelled(); };

    ImportRun run(progress, questions, m_skipDuplicates->GetValue());
    {
        wxBusyCursor busy;
        if (Format() == IMPORT_FILE)
            run.ImportSingleFile(m_file, m_fileCode);
        else
        {
            std::vector<wxString> codes;
            wxArrayInt selected;
            m_observers->GetSelections(selected);
            for (int index : selected)
                codes.push_back(m_observers->GetString(index));
            run.ImportFolder(Format(), m_path->GetValue(), codes);
        }
    }
    progress.Hide();
    m_closingMessage = run.ClosingMessage();
    wxMessageBox(m_closingMessage, title, wxOK | (run.WasStopped() ? wxICON_ERROR : wxICON_INFORMATION), this);
    Finish(wxID_OK);
}
