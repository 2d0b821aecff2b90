// Configuration utilities that touch windows: tooltips, item lists, list
// columns and the help book.
#pragma once

#include <wx/string.h>

#include <vector>

class wxListCtrl;
class wxWindow;

// One tooltip of a dialog: the control id and its untranslated text.
// A table ends with an entry whose id is 0 or less.
struct ToolTipEntry
{
    int id;
    const char* text;
};

// Sets the translated tooltips of the table on the window's children, only
// when Features/UseTooltips is on.
void SetToolTips(wxWindow* window, const ToolTipEntry* table);

// Appends every item of the "|"-terminated list to the choice, combo box or
// list box child `id` of the window.
void FillItems(wxWindow* window, int id, const wxString& list);

// Writes the width of each column under prefix + "/brCol%d".
void SaveColumns(wxListCtrl* list, const wxString& prefix);

// Inserts one column per item of the "|"-terminated headings with the width
// stored under prefix + "/brCol%d"; a width of 0 or above 200 becomes the
// column's default width (100 when none is given).
void RestoreColumns(wxListCtrl* list, const wxString& headings, const wxString& prefix,
                    const std::vector<int>& defaultWidths = {});

// "None" (re)opens the help book of the current language, an empty page
// shows its contents, any other text shows that page ("mn_newobs.html").
void ShowHelp(const wxString& page);
// The help book file that ShowHelp opens.
wxString HelpBookPath();
// Closes the help window and forgets the book (at shutdown).
void CloseHelp();
