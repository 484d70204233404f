/*
 * Computes the title band's size and rectangles; the text rectangle starts from the fill
 * rectangle, so a gradient's lost column and row shorten both.
 */
#include "controls/TitleBandGeometry.h"

namespace {

constexpr int kWidthPadding = 10;
constexpr int kHeightPadding = 2;
constexpr int kTitleIndent = 8;

}  // namespace

Size TitleBandSize(int checkWidth, Size titleExtent)
{
    return {checkWidth + titleExtent.width + kWidthPadding, titleExtent.height + kHeightPadding};
}

Rect TitleBandFillRect(const Rect& item, bool gradient)
{
    if (!gradient)
        return item;
    return {item.left, item.top, item.right - 1, item.bottom - 1};
}

Rect TitleBandTextRect(const Rect& item, bool gradient, int checkWidth)
{
    Rect text = TitleBandFillRect(item, gradient);
    // With checkWidth 16, a gradient item (0, 0)-(100, 20) gives (24, 0)-(99, 19).
    text.left += checkWidth + kTitleIndent;
    return text;
}
