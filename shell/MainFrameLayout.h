// What the main window offers: command ids, menus, toolbar tools and title.
#pragma once

#include <wx/string.h>

#include <vector>

// Command identifiers of the main window.
enum MainCommand
{
    ID_OBSERVERS = 502,
    ID_OBSERVER_PROPERTIES = 503,
    ID_EXIT = 504,
    ID_NEW_OBSERVATION = 506,
    ID_BROWSE = 507,
    ID_REPORT = 508,
    ID_OPTIONS = 510,
    ID_STAR_LIST = 511,
    ID_LANGUAGE = 512,
    ID_CHART_LIST = 513,
    ID_IMPORT = 515,
    ID_RESTORE = 516,
    ID_HELP_CONTENTS = 517,
    ID_ABOUT = 518,
    ID_FIND_UPDATES = 519,
    ID_TONIGHT = 520,
    ID_NIGHT_MODE = 521,
    ID_CLOCK_TIMER = 101
};

// One item of a menu; id 0 stands for a separator. The label is untranslated
// and may carry an accelerator after a tab ("&New\tCtrl-N").
struct MenuItemLayout
{
    int id;
    const char* label;
};

struct MenuLayout
{
    const char* title;
    std::vector<MenuItemLayout> items;
};

// The menu bar, left to right. Language is offered only when there is more
// than one catalogue to choose from.
std::vector<MenuLayout> MainMenuLayout(int catalogueCount);

// One toolbar tool: command, picture, label and short help (untranslated).
struct ToolLayout
{
    int id;
    const char* artId;
    const char* label;
    const char* shortHelp;
};

const std::vector<ToolLayout>& MainToolbarLayout();

// One keyboard shortcut of the main window.
struct AcceleratorLayout
{
    bool ctrl;
    int keyCode;  // a letter or a wxKeyCode
    int id;
};

const std::vector<AcceleratorLayout>& MainAccelerators();

// The translated program title, with " (ABC)" when ABC is the current observer.
wxString MainTitle(const wxString& observer);
