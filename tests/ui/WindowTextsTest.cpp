// The context menu's entries against the shortcuts they name: the key after each tab is the entry of accelerator
// table 132 that sends the same command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "res/Accelerator.h"
#include "res/Resource.h"
#include "ui/WindowTexts.h"

namespace {

// The virtual key a shortcut text such as "Ctrl+C" or "Ctrl+Del" names with Ctrl; 0 for any other text.
int CtrlKeyOf(const std::string& shortcut)
{
    const std::string ctrl = "Ctrl+";
    if (shortcut.compare(0, ctrl.size(), ctrl) != 0)
        return 0;
    const std::string key = shortcut.substr(ctrl.size());
    if (key == "Del")
        return kVkDelete;
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        return key[0];
    return 0;
}

TEST(WindowTexts, EachMenuShortcutIsTheAcceleratorOfItsCommand)
{
    const std::vector<Accelerator> table = LoadAccelerators(kAcceleratorsMain);
    int commands = 0;
    for (const MenuEntry& entry : kContextMenuEntries) {
        const std::string text = entry.text;
        if (entry.command == 0) {
            EXPECT_EQ(text, "") << "a separator has no text";
            continue;
        }
        ++commands;
        const std::size_t tab = text.find('\t');
        ASSERT_NE(tab, std::string::npos) << text;
        const int key = CtrlKeyOf(text.substr(tab + 1));
        ASSERT_NE(key, 0) << text;
        EXPECT_EQ(std::count(table.begin(), table.end(), Accelerator{key, true, entry.command}), 1) << text;
    }
    EXPECT_EQ(commands, 4);
}

}  // namespace
