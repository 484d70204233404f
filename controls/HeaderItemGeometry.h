#pragma once
// Where the sort-arrow header draws one item: the title's rectangle and the engraved triangle's pen strokes,
// all derived from the item's rectangle and q, a quarter of its height.

#include <vector>

#include "controls/Point.h"
#include "controls/Rect.h"

// One pen stroke: move to the first point, then a line to each further point. Each line stops before its
// last point, so the final point of a stroke is never painted.
using PenStroke = std::vector<Point>;

struct SortTriangle {
    std::vector<PenStroke> light;
    std::vector<PenStroke> dark;
};

// q: (bottom - top) / 4, truncated toward zero.
[[nodiscard]] int HeaderQuarter(const Rect& item);

// The title's rectangle: moved by (1, 2) on left, top and right while pressed; narrowed by 3q on the right for
// the sort column; then narrowed by q on both sides. May come out empty for a narrow item.
[[nodiscard]] Rect HeaderTextRect(const Rect& item, bool pressed, bool sortColumn);

// The triangle's strokes at the item's right end, pointing up when ascending; the pressed state never moves it.
[[nodiscard]] SortTriangle HeaderSortTriangle(const Rect& item, bool ascending);

// The pixels a one-pixel line lights from `from` towards `to`, without `to` itself (Bresenham, ties rounded
// toward the end point); nothing when both are the same point.
[[nodiscard]] std::vector<Point> LinePixels(Point from, Point to);

// The pixels of all lines of a stroke, in drawing order.
[[nodiscard]] std::vector<Point> StrokePixels(const PenStroke& stroke);
