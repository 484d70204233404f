#include "ui/StaticTextTabs.h"

#include <algorithm>

namespace {

// The system's static control expands a tab to the next multiple of 8 average character widths.
constexpr int kSystemTabChars = 8;

}  // namespace

int StaticTextTabStop(int averageCharWidth, int controlWidth, const std::vector<TabLedLine>& lines)
{
    const int narrowest = std::max(averageCharWidth, 1);
    int stop = kSystemTabChars * narrowest;
    for (const TabLedLine& line : lines) {
        if (line.tabs <= 0)
            continue;
        const int fitting = (controlWidth - line.restWidth) / line.tabs;
        if (fitting >= narrowest)
            stop = std::min(stop, fitting);
    }
    return stop;
}
