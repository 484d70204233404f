/*
 * Works out in whole pixels where a header item's title and sort triangle go, and which pixels a
 * pen stroke covers. HeaderTextRect and HeaderSortTriangle both measure in HeaderQuarter's q, so
 * the room taken from the title and the triangle's size grow together with the item's height. The
 * triangle comes back as corner points, which StrokePixels turns into pixels, one LinePixels call
 * per line.
 */
#include "controls/HeaderItemGeometry.h"

#include <cstdlib>

namespace {

constexpr int kPressedShiftX = 1;
constexpr int kPressedShiftY = 2;
constexpr int kQuarterDivisor = 4;

}  // namespace

int HeaderQuarter(const Rect& item)
{
    return (item.bottom - item.top) / kQuarterDivisor;
}

Rect HeaderTextRect(const Rect& item, bool pressed, bool sortColumn)
{
    const int q = HeaderQuarter(item);
    Rect text = item;
    if (pressed) {
        text.left += kPressedShiftX;
        text.top += kPressedShiftY;
        text.right += kPressedShiftX;
    }
    // With the q taken off below, the title ends 4q before the item's right edge; the triangle's
    // strokes reach at most 3q + 2 from it.
    if (sortColumn)
        text.right -= 3 * q;
    text.left += q;
    text.right -= q;
    return text;
}

SortTriangle HeaderSortTriangle(const Rect& item, bool ascending)
{
    const int q = HeaderQuarter(item);
    const int r = item.right;
    const int b = item.bottom;
    if (ascending) {
        // For an item (0, 0)-(100, 20), q is 5: light runs (90, 5), (95, 14), (83, 14) and dark
        // (84, 14), (90, 4).
        return {{{{r - 2 * q, q}, {r - q, b - q - 1}, {r - 3 * q - 2, b - q - 1}}},
                {{{r - 3 * q - 1, b - q - 1}, {r - 2 * q, q - 1}}}};
    }
    return {{{{r - q - 1, q}, {r - 2 * q - 1, b - q}}}, {{{r - 2 * q - 2, b - q}, {r - 3 * q - 1, q}, {r - q - 1, q}}}};
}

std::vector<Point> LinePixels(Point from, Point to)
{
    std::vector<Point> pixels;
    // Widened before subtracting, since the difference of two ints may not fit an int.
    const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
    const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
    const int stepX = to.x >= from.x ? 1 : -1;
    const int stepY = to.y >= from.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long steps = xMajor ? dx : dy;
    const long long minor = xMajor ? dy : dx;
    pixels.reserve(static_cast<std::size_t>(steps));
    Point p = from;
    // error = 2 * (minor offset so far) - major steps; a tie (error == 0) moves toward the end point
    long long error = 2 * minor - steps;
    // From (0, 0) to (4, 2) this gives (0, 0), (1, 1), (2, 1), (3, 2).
    for (long long i = 0; i < steps; ++i) {
        pixels.push_back(p);
        if (error >= 0) {
            (xMajor ? p.y : p.x) += xMajor ? stepY : stepX;
            error -= 2 * steps;
        }
        error += 2 * minor;
        (xMajor ? p.x : p.y) += xMajor ? stepX : stepY;
    }
    return pixels;
}

std::vector<Point> StrokePixels(const PenStroke& stroke)
{
    std::vector<Point> pixels;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        // Each line leaves out its end and the next one starts there, so a joint is added once.
        const std::vector<Point> line = LinePixels(stroke[i - 1], stroke[i]);
        pixels.insert(pixels.end(), line.begin(), line.end());
    }
    return pixels;
}
