// What the main window offers: the Language item and the title.
#include "shell/MainFrameLayout.h"
#include "support/TestEnv.h"

#include <algorithm>

namespace
{
// Checks the menus, toolbar, shortcuts and title of the main window as plain data, without opening
// a window. The helper finds the Tools menu by its exact title, ampersand included, and returns
// its ids in menu order, zeros too. A missing menu gives an empty list, so the comparison fails
// cleanly.
std::vector<int> ToolsMenuIds(int catalogueCount)
{
    const std::vector<MenuLayout> menus = MainMenuLayout(catalogueCount);
    const auto tools = std::find_if(menus.begin(), menus.end(),
                                    [](const MenuLayout& m) { return wxString(m.title) == "&Tools"; });
    std::vector<int> ids;
    if (tools != menus.end())
        for (const MenuItemLayout& item : tools->items)
            ids.push_back(item.id);
    return ids;
}
}  // namespace

TEST(MainFrameLayout, LanguageOnlyWithMoreThanOneCatalogue)
{
    // The lists are compared position by position, so the 0 entry, which carries no command, has
    // to be in its place.
    const std::vector<int> single{ID_OPTIONS, 0, ID_STAR_LIST, ID_CHART_LIST, ID_IMPORT, ID_RESTORE};
    const std::vector<int> several{ID_OPTIONS, ID_LANGUAGE, 0, ID_STAR_LIST, ID_CHART_LIST, ID_IMPORT, ID_RESTORE};
    EXPECT_EQ(ToolsMenuIds(0), single);
    EXPECT_EQ(ToolsMenuIds(1), single);
    // The item appears from the second catalogue on and stands directly after the options.
    EXPECT_EQ(ToolsMenuIds(2), several);
}

TEST(MainFrameLayout, EveryToolAndShortcutIsAMenuCommand)
{
    std::vector<int> menuIds;
    // Two catalogues give the fuller menu, with the Language item, so a tool or key for it would
    // be found as well.
    for (const MenuLayout& menu : MainMenuLayout(2))
        for (const MenuItemLayout& item : menu.items)
            if (item.id)
                menuIds.push_back(item.id);
    for (const ToolLayout& tool : MainToolbarLayout())
        EXPECT_NE(std::count(menuIds.begin(), menuIds.end(), tool.id), 0) << tool.label;
    for (const AcceleratorLayout& key : MainAccelerators())
        EXPECT_NE(std::count(menuIds.begin(), menuIds.end(), key.id), 0) << key.id;
}

TEST(MainFrameLayout, TitleNamesTheCurrentObserver)
{
    EXPECT_EQ(MainTitle(""), "Tessel - Variable Star Observations");
    EXPECT_EQ(MainTitle("ABC"), "Tessel - Variable Star Observations (ABC)");
}

TEST(MainFrameLayout, CtrlQQuitsAsTheDesktopsOtherProgramsDo)
{
    const std::vector<AcceleratorLayout>& keys = MainAccelerators();
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                            [](const AcceleratorLayout& key) { return key.ctrl && key.keyCode == 'Q' && key.id == ID_EXIT; }));
}
