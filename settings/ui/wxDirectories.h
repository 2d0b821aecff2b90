// The "Folder options" settings page: database and report folders, tooltips, charts.
#pragma once

#include "app/ui/myPropPage.h"

class wxCheckBox;
class wxTextCtrl;

class wxDirectories : public myPropPage
{
public:
    enum
    {
        ID_REPORT = 101,
        ID_DATABASE = 102,
        ID_CHOOSE_REPORT = 103,
        ID_CHOOSE_DATABASE = 104,
        ID_USE_CHARTS = 105,
        ID_SHOW_TOOLTIPS = 106,
        ID_DATABASE_LABEL = 107,
        ID_REPORT_LABEL = 108
    };

    // `noMove` is for start-up, before any database is in use: a changed
    // database folder is then only stored, never moved into.
    explicit wxDirectories(wxWindow* parent, bool noMove = false);

    void Load() override;
    bool Save() override;
    wxString GetTitle() const override;

private:
    void ChooseFolder(wxTextCtrl* box, const wxString& title);

    wxTextCtrl* m_report;
    wxTextCtrl* m_database;
    wxCheckBox* m_showTooltips;
    wxCheckBox* m_useCharts;
    // The database folder as loaded or last saved: a change asks to move.
    wxString m_loadedDatabase;
    bool m_noMove;
};
