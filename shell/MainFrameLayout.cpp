// What the main window offers: command ids, menus, toolbar tools and title.
#include "shell/MainFrameLayout.h"

#include "app/ArtIds.h"

#include <wx/defs.h>
#include <wx/translation.h>

// Builds the tables from which the main window makes its menus, toolbar and shortcuts, and
// composes its title. Labels are only marked with wxTRANSLATE here and translated when the frame
// creates the items, so the static tables stay valid after a change of language; the title is
// translated at the call. Command ids tie the tables together: the same id can stand in a menu, on
// the toolbar and among the shortcuts. The menus are built anew at each call because their content
// depends on the catalogue count.
std::vector<MenuLayout> MainMenuLayout(int catalogueCount)
{
    // Built ahead of the other menus because Language may have to go between Options and the
    // separator.
    MenuLayout tools{wxTRANSLATE("&Tools"), {{ID_OPTIONS, wxTRANSLATE("&Options")}}};
    // With 2 catalogues the menu runs Options, Language, separator, Star List; with 1 the
    // separator follows Options directly.
    if (catalogueCount > 1)
        tools.items.push_back({ID_LANGUAGE, wxTRANSLATE("&Language")});
    tools.items.insert(tools.items.end(), {{0, nullptr},
                                           {ID_STAR_LIST, wxTRANSLATE("&Star List")},
                                           {ID_CHART_LIST, wxTRANSLATE("&Chart list")},
                                           {ID_IMPORT, wxTRANSLATE("&Import")},
                                           {ID_RESTORE, wxTRANSLATE("&Restore...")}});
    return {
        {wxTRANSLATE("&User"),
         {{ID_OBSERVERS, wxTRANSLATE("&Observers")},
          {0, nullptr},
          {ID_OBSERVER_PROPERTIES, wxTRANSLATE("&Properties\tCtrl-P")},
          {0, nullptr},
          {ID_EXIT, wxTRANSLATE("E&xit\tCtrl-Q")}}},
        {wxTRANSLATE("&Observations"),
         {{ID_NEW_OBSERVATION, wxTRANSLATE("&New\tCtrl-N")},
          {ID_BROWSE, wxTRANSLATE("&Browse\tCtrl-B")},
          {ID_REPORT, wxTRANSLATE("&Report\tCtrl-R")},
          {0, nullptr},
          {ID_TONIGHT, wxTRANSLATE("&Tonight\tCtrl-T")}}},
        {wxTRANSLATE("&View"), {{ID_NIGHT_MODE, wxTRANSLATE("&Night Mode\tCtrl-D")}}},
        tools,
        {wxTRANSLATE("&Help"),
         {{ID_HELP_CONTENTS, wxTRANSLATE("&Contents\tF1")},
          {ID_FIND_UPDATES, wxTRANSLATE("&Find Updates")},
          {0, nullptr},
          {ID_ABOUT, wxTRANSLATE("&About Tessel...")}}},
    };
}

const std::vector<ToolLayout>& MainToolbarLayout()
{
    static const std::vector<ToolLayout> tools{
        {ID_EXIT, TESSEL_ART_ICON_EXIT, wxTRANSLATE("Exit"), wxTRANSLATE("Exit")},
        {ID_OBSERVER_PROPERTIES, TESSEL_ART_ICON_PROP, wxTRANSLATE("Observer"), wxTRANSLATE("Observer Properties")},
        {ID_NEW_OBSERVATION, TESSEL_ART_ICON_NEW, wxTRANSLATE("New"), wxTRANSLATE("New Observation")},
        {ID_BROWSE, TESSEL_ART_ICON_BROWSE, wxTRANSLATE("Browse"), wxTRANSLATE("Browse Observations")},
        {ID_REPORT, TESSEL_ART_ICON_REPORT, wxTRANSLATE("Report"), wxTRANSLATE("Make Reports")},
        {ID_TONIGHT, TESSEL_ART_ICON_STAR, wxTRANSLATE("Tonight"), wxTRANSLATE("What to Observe Tonight")},
    };
    return tools;
}

// The keys repeat those after the tab in the menu labels, so a changed shortcut has to be changed
// in both places.
const std::vector<AcceleratorLayout>& MainAccelerators()
{
    static const std::vector<AcceleratorLayout> keys{
        {true, 'N', ID_NEW_OBSERVATION},
        {true, 'B', ID_BROWSE},
        {true, 'R', ID_REPORT},
        {true, 'P', ID_OBSERVER_PROPERTIES},
        {true, 'Q', ID_EXIT},
        {true, 'T', ID_TONIGHT},
        {true, 'D', ID_NIGHT_MODE},
        {false, WXK_F1, ID_HELP_CONTENTS},
    };
    return keys;
}

wxString MainTitle(const wxString& observer)
{
    wxString title = _("Tessel - Variable Star Observations");
    if (!observer.empty())
        title << " (" << observer << ")";
    return title;
}
