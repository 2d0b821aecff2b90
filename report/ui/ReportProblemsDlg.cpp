// Lists the problems the check found in report files, and asks whether to go on.
#include "report/ui/ReportProblemsDlg.h"

#include "app/HelpPages.h"
#include "app/ArtIds.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// Shows the faults of the checked report files in a list above the text of one file, and lets the
// user save anyway or stop. The constructor adds one list row per problem and records its file and
// line in m_rows at the same index. Selecting a row looks up that pair and passes it to ShowFile,
// which loads the text if another file is showing and scrolls to the line. ApproveReportProblems
// runs the dialog and turns its result into a yes or no.
ReportProblemsDlg::ReportProblemsDlg(wxWindow* parent, const std::vector<ReportFileProblems>& problems)
    : TesselDialog(parent, _("Report Check"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_problems(problems)
{
    AddTitle(_("Report Check"),
             _("These lines break the rules of the report format, and the organisation\nmay "
               "reject them. Save the report anyway, or stop and correct the observations?"),
             TESSEL_ART_ICON_REPORT);

    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxSize(FromDIP(640), FromDIP(220)),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, _("File"), wxLIST_FORMAT_LEFT, FromDIP(200));
    m_list->InsertColumn(1, _("Line"), wxLIST_FORMAT_RIGHT, FromDIP(50));
    m_list->InsertColumn(2, _("Problem"), wxLIST_FORMAT_LEFT, FromDIP(370));
    long row = 0;
    for (size_t index = 0; index < problems.size(); ++index)
    {
        const ReportFileProblems& file = problems[index];
        const wxString name = wxFileName(file.path).GetFullName();
        for (const ReportProblem& problem : file.problems)
        {
            // This must stay in step with InsertItem: the selection handler uses the row number as
            // an index into m_rows, so sorting or skipping list rows would show the wrong line.
            m_rows.emplace_back(index, problem.line);
            m_list->InsertItem(row, name);
            // A line number of 0 marks a problem that belongs to no single line.
            m_list->SetItem(row, 1, problem.line > 0 ? wxString::Format("%d", problem.line) : wxString("-"));
            m_list->SetItem(row, 2, problem.text);
            if (row % 2)
                m_list->SetItemBackgroundColour(row, wxColour(235, 237, 254));
            ++row;
        }
    }
    Content()->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
    // The file as it would be saved, so that the faulty lines are seen in their place.
    m_text = new wxTextCtrl(this, ID_TEXT, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(640), FromDIP(200)),
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxTE_DONTWRAP | wxHSCROLL);
    // Fixed-width type keeps the line numbers and the text behind them in columns.
    m_text->SetFont(wxFont(wxFontInfo(m_text->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    Content()->Add(m_text, 1, wxEXPAND | wxALL, FromDIP(10));
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        const auto& [file, line] = m_rows[static_cast<size_t>(event.GetIndex())];
        ShowFile(file, line);
    });
    // The first problem's file is shown before anything is selected, so the text is not blank at
    // the start.
    if (!m_rows.empty())
        ShowFile(m_rows.front().first, m_rows.front().second);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* goOn = new wxButton(this, wxID_OK, _("&Save anyway"));
    auto* stop = new wxButton(this, wxID_CANCEL, _("S&top"));
    // Enter stops; saving a faulty report takes a deliberate choice.
    stop->SetDefault();
    buttons->AddButton(goOn);
    buttons->AddButton(stop);
    SetHelpPage(help_page::ReportCheck);
    buttons->AddButton(MakeHelpButton());
    buttons->Realize();
    Content()->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    FitContent();
    stop->SetFocus();
}

void ReportProblemsDlg::ShowFile(size_t file, int line)
{
    // Rows of the same file only move the view. m_shown starts at the largest size_t, which
    // matches no index, so the first call loads its file.
    if (file != m_shown)
    {
        m_shown = file;
        m_text->Clear();
        const wxTextAttr plain(m_text->GetForegroundColour());
        const wxTextAttr faulty(*wxRED, wxColour(255, 230, 230));
        for (const MarkedLine& marked : MarkFaultyLines(m_problems[file].text, m_problems[file].problems))
        {
            // The default style affects only text appended after it, so it is set anew before each
            // line.
            m_text->SetDefaultStyle(marked.faulty ? faulty : plain);
            m_text->AppendText(wxString::Format("%s%5d  %s\n", marked.faulty ? ">>" : "  ", marked.number, marked.text));
        }
        m_text->SetDefaultStyle(plain);
    }
    const long position = line > 0 ? m_text->XYToPosition(0, line - 1) : 0;
    m_text->SetInsertionPoint(position < 0 ? 0 : position);
    m_text->ShowPosition(position < 0 ? 0 : position);
}

bool ApproveReportProblems(wxWindow* parent, const std::vector<ReportFileProblems>& problems)
{
    ReportProblemsDlg dialog(parent, problems);
    return dialog.ShowModal() == wxID_OK;
}
