#pragma once
// Where the menu's title band goes: its measured size, the rectangle its colour fills and the rectangle its
// title is centred in vertically.

#include "controls/Rect.h"
#include "controls/Size.h"

// Check-mark width + title width + 10 wide, title height + 2 high.
[[nodiscard]] Size TitleBandSize(int checkWidth, Size titleExtent);

// A gradient leaves the item's last column and row to the menu: it fills (left, top)-(right - 1, bottom - 1).
// A solid fill covers the whole item.
[[nodiscard]] Rect TitleBandFillRect(const Rect& item, bool gradient);

// The fill rectangle with its left side moved right by check-mark width + 8.
[[nodiscard]] Rect TitleBandTextRect(const Rect& item, bool gradient, int checkWidth);
