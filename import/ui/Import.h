// The "Import Observations" dialog: reads AAVSO, Ferox and RIBAL files into the log.
#pragma once

#include "app/ui/TesselDialog.h"
#include "import/ImportConfig.h"

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
struct ImportFormatSpec;

// Decides nothing itself: the formats, folders, observers and the import are
// the work of import/ (ImportFormats, ImportRun); this dialog asks the
// questions and shows the progress and the closing message.
class Import : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_LABEL = 5105,
        ID_FORMAT = 211,
        ID_PATH = 212,
        ID_BROWSE = 213,
        ID_OBSERVERS = 214,
        ID_PATH_LABEL = 215,
        ID_SKIP_DUPLICATES = 216,
        ID_ENCODING = 217,
        ID_PREVIEW = 218
    };

    explicit Import(wxWindow* parent);

    // What a browse does once a file or folder was chosen.
    void ChoosePath(const wxString& path);
    // The Import button: imports, then shows the closing message and ends with OK.
    void RunImport();
    // The preview's text.
    wxString GetPreview() const;
    // The closing message of the last import.
    const wxString& GetClosingMessage() const { return m_closingMessage; }

private:
    void OnFormat();
    void OnBrowse();
    // Shows the first lines of the chosen file (a folder: its first file of
    // the format) as the chosen encoding reads them.
    void UpdatePreview();
    int Format() const;
    // The row of the selected format (the first when none is selected).
    const ImportFormatSpec& Spec() const;
    void ClearChoice();
    void UpdateButtons();
    bool CheckChoice();

    wxListBox* m_format = nullptr;
    wxStaticText* m_pathLabel = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxBitmapButton* m_browse = nullptr;
    wxListBox* m_observers = nullptr;
    wxCheckBox* m_skipDuplicates = nullptr;
    wxChoice* m_encoding = nullptr;
    wxTextCtrl* m_preview = nullptr;
    wxButton* m_import = nullptr;

    ImportSettings m_settings;
    wxString m_file;      // the single file chosen
    wxString m_fileCode;  // its observer
    wxString m_closingMessage;
};
