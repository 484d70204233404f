// Tab stops of a static text: the system's 8 average character widths unless a tab-led line would wrap.
#include <gtest/gtest.h>

#include <vector>

#include "ui/StaticTextTabs.h"

namespace {

TEST(StaticTextTabs, StopsComeCloserOnlyAsFarAsATabLedLineNeedsToFit)
{
    const struct {
        const char* name;
        int average;
        int width;
        // Each line is its number of leading tabs, then the pixels its text takes; without a tab
        // it sets no limit.
        std::vector<TabLedLine> lines;
        int stop;
    } cases[] = {
        {"no tab-led line", 7, 215, {{0, 500}}, 56},
        {"fits at the system's stops", 7, 215, {{1, 159}}, 56},
        {"one pixel too wide", 7, 215, {{1, 160}}, 55},
        {"the About box in a wide font", 7, 215, {{1, 117}, {1, 170}, {1, 90}}, 45},
        {"two tabs share the room", 7, 215, {{2, 170}}, 22},
        {"cannot fit even at one character", 7, 215, {{1, 209}, {1, 100}}, 56},
        {"exactly one character left", 7, 215, {{1, 208}}, 7},
        {"no average width", 0, 100, {}, 8},
        {"no room at all", 7, 0, {{1, 10}}, 56},
    };
    // Each tab's share is the room left, divided and rounded down: (215 - 170) / 2 = 22. A share
    // under one average width, as 215 - 209 = 6, leaves the stop at 8 * 7 = 56.
    for (const auto& c : cases) EXPECT_EQ(StaticTextTabStop(c.average, c.width, c.lines), c.stop) << c.name;
}

}  // namespace
