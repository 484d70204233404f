/*
 * Checks that the dialog templates, shortcuts, strings and icon grid are consistent in themselves
 * and with each other. Each test fetches a resource by its number and only reads it, so the tests
 * share nothing but a constant list of dialogs and need no order. The link between tables is the
 * command number: a shortcut must name a push button of the main dialog. Lookups with 4242 pin
 * down what an unknown number gives: a null pointer, an empty table or an empty string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "res/Accelerator.h"
#include "res/DialogTemplate.h"
#include "res/IconImage.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// Both dialog tests walk this list, so a new dialog is checked only once it is added here.
const int kTemplates[] = {kDialogMain, kDialogAbout, kDialogSetPath};

TEST(DialogTemplates, ControlsHaveDistinctNumbersAndLieInsideTheirDialog)
{
    for (int templateId : kTemplates) {
        const DialogTemplate* dialog = FindDialogTemplate(templateId);
        ASSERT_NE(dialog, nullptr) << templateId;
        std::set<int> numbers;
        for (const ControlTemplate& control : dialog->controls) {
            // Controls with kIdStatic may share that number, so they are left out of the checks
            // for uniqueness and lookup.
            if (control.id != kIdStatic) {
                EXPECT_TRUE(numbers.insert(control.id).second) << templateId << ": " << control.id << " twice";
                // Comparing addresses proves that the lookup returns this very entry of the
                // template, not one that looks like it.
                EXPECT_EQ(dialog->FindControl(control.id), &control);
            }
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            // The edges may touch: x = 10 with width 90 just fits a dialog 100 wide.
            EXPECT_LE(control.x + control.width, dialog->width) << templateId << ": " << control.text;
            EXPECT_LE(control.y + control.height, dialog->height) << templateId << ": " << control.text;
        }
    }
    EXPECT_EQ(FindDialogTemplate(4242), nullptr);
    EXPECT_EQ(FindDialogTemplate(kDialogMain)->FindControl(4242), nullptr);
}

TEST(DialogTemplates, DialogsWithButtonsHaveOneDefaultButton)
{
    // The about dialog is left out because it must have no default button; the test then expects a
    // count of 0.
    const std::map<int, int> defaults = {{kDialogMain, kIdQuit}, {kDialogSetPath, kIdSet}};
    for (int templateId : kTemplates) {
        int count = 0;
        int number = 0;
        for (const ControlTemplate& control : FindDialogTemplate(templateId)->controls) {
            if (control.kind == ControlKind::DefaultPushButton) {
                ++count;
                // With several default buttons this keeps the last one, so the number tells
                // something only together with a count of 1.
                number = control.id;
            }
        }
        const auto expected = defaults.find(templateId);
        EXPECT_EQ(count, expected == defaults.end() ? 0 : 1) << templateId;
        if (expected != defaults.end()) {
            EXPECT_EQ(number, expected->second) << templateId;
        }
    }
}

// A shortcut shares its number with the main dialog's button for the same action.
TEST(Accelerators, EachShortcutIsADistinctCtrlKeyForACommandOfTheMainDialog)
{
    const DialogTemplate* main = FindDialogTemplate(kDialogMain);
    const std::vector<Accelerator> table = LoadAccelerators(kAcceleratorsMain);
    ASSERT_FALSE(table.empty());
    std::set<int> keys;
    for (const Accelerator& accelerator : table) {
        EXPECT_TRUE(accelerator.control);
        // The key alone is enough to tell shortcuts apart, since each entry must also use Ctrl.
        EXPECT_TRUE(keys.insert(accelerator.virtualKey).second) << accelerator.virtualKey;
        const ControlTemplate* button = main->FindControl(accelerator.command);
        // A command without a control has to end the test here, because the next line reads
        // through the pointer.
        ASSERT_NE(button, nullptr) << accelerator.command;
        EXPECT_TRUE(button->kind == ControlKind::PushButton || button->kind == ControlKind::DefaultPushButton);
    }
    EXPECT_TRUE(LoadAccelerators(4242).empty());
}

TEST(StringTable, UnknownStringIsEmpty)
{
    // The known string comes first, so a lookup that returned an empty string for every number
    // would fail.
    EXPECT_FALSE(LoadResourceString(kStringAboutBox).empty());
    EXPECT_EQ(LoadResourceString(4242), "");
}

TEST(AppIconImage, EveryRowIsAFullRowOfPaletteIndicesOrTransparency)
{
    const IconImage* icon = FindIcon(kIconApp);
    ASSERT_NE(icon, nullptr);
    for (int y = 0; y < IconImage::kSize; ++y) {
        const char* row = icon->rows[static_cast<std::size_t>(y)];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::strlen(row), static_cast<std::size_t>(IconImage::kSize)) << "row " << y;
        // strspn counts the leading characters that are in the set, so it equals the length only
        // when all are: "..7g" gives 3 against 4. Capital hex digits are refused.
        EXPECT_EQ(std::strspn(row, ".0123456789abcdef"), std::strlen(row)) << "row " << y;
    }
    EXPECT_EQ(FindIcon(4242), nullptr);
}

TEST(AppIconImage, IsALightGreyFigureWithGreenPatchesOnATransparentGround)
{
    const IconImage* icon = FindIcon(kIconApp);
    ASSERT_NE(icon, nullptr);
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < IconImage::kSize; ++y) {
        for (int x = 0; x < IconImage::kSize; ++x) {
            const int index = icon->PixelAt(x, y);
            // Transparency is no palette index, so it has to be sorted out before the palette is
            // read.
            if (index != IconImage::kTransparent)
                ++counts[icon->palette[static_cast<std::size_t>(index)]];
        }
    }
    // The map is ordered by colour, so the comparison looks at the counts instead. An empty map
    // gives end(), which the assertion catches before the result is read.
    const auto mostUsed = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_NE(mostUsed, counts.end());
    EXPECT_EQ(mostUsed->first, 0xC0C0C0u);
    int green = 0;
    for (const auto& [colour, count] : counts) {
        // Colours are 0xRRGGBB: 0x008000 splits into 0, 0x80 and 0 and counts as green, while
        // 0xC0C0C0 fails on its red and blue. Shades of green are added together.
        const std::uint32_t r = colour >> 16, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        if (g > 0x60 && r < 0x40 && b < 0x40)
            green += count;
    }
    EXPECT_GT(green, 20);
    for (const auto& corner : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}})
        EXPECT_EQ(icon->PixelAt(corner.first, corner.second), IconImage::kTransparent);
}

TEST(AppIconImage, PixelsOutsideTheImageAreTransparent)
{
    const IconImage* icon = FindIcon(kIconApp);
    ASSERT_NE(icon, nullptr);
    // Each pair is one step beyond one edge with the other coordinate inside, so all four bounds
    // are tested separately.
    for (const auto& [x, y] : {std::pair{-1, 10}, std::pair{10, -1}, std::pair{32, 10}, std::pair{10, 32}})
        EXPECT_EQ(icon->PixelAt(x, y), IconImage::kTransparent) << x << ", " << y;
    // A pixel inside the figure shows that PixelAt does not simply call everything transparent.
    EXPECT_EQ(icon->PixelAt(15, 20), 7);
}

}  // namespace
