/*
 * Pins the pixel arithmetic behind a column header and a title band with plain expected numbers.
 * The header tests cover the text rectangle and the sort triangle, which comes as light and dark
 * pen strokes, each a chain of points. The line tests fix which pixels such a stroke covers: a
 * line leaves out its end point, and the triangle's coordinates only make sense with that rule in
 * mind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controls/HeaderItemGeometry.h"
#include "controls/TitleBandGeometry.h"

namespace {

// The order is left, top, right, bottom. The height of 20 makes the quarter 5.
const Rect kItem{0, 0, 100, 20};

TEST(HeaderItemGeometry, QuarterOfTheHeightTruncates)
{
    EXPECT_EQ(HeaderQuarter(kItem), 5);
    EXPECT_EQ(HeaderQuarter({0, 0, 10, 23}), 5);
    EXPECT_EQ(HeaderQuarter({0, 0, 10, 3}), 0);
}

TEST(HeaderItemGeometry, TextRectangle)
{
    const struct {
        bool pressed;
        bool sortColumn;
        // Text keeps 5 pixels free on both sides, and a sort column gives up 20 on the right
        // instead, so 100 becomes 80. Pressing moves left and right by 1 and the top by 2 but
        // leaves the bottom at 20.
        Rect text;
    } cases[] = {{false, true, {5, 0, 80, 20}},
                 {true, true, {6, 2, 81, 20}},
                 {false, false, {5, 0, 95, 20}},
                 {true, false, {6, 2, 96, 20}}};
    for (const auto& c : cases)
        EXPECT_EQ(HeaderTextRect(kItem, c.pressed, c.sortColumn), c.text) << c.pressed << c.sortColumn;
}

TEST(HeaderItemGeometry, NarrowSortItemLeavesNoRoomForText)
{
    // At a width of 25 the text would run from 40 + 5 to 65 - 20, both 45, so nothing is left. One
    // more pixel of width gives one pixel of text.
    EXPECT_TRUE(HeaderTextRect({40, 0, 65, 20}, false, true).IsEmpty());
    EXPECT_FALSE(HeaderTextRect({40, 0, 66, 20}, false, true).IsEmpty());
}

TEST(HeaderItemGeometry, AscendingTrianglePointsUp)
{
    const SortTriangle triangle = HeaderSortTriangle(kItem, true);
    // The base ends at 83 but is drawn only as far as 84, where the dark stroke starts. That
    // stroke aims at row 4 so that its last drawn pixel lies in row 5, the row of the tip.
    EXPECT_EQ(triangle.light, (std::vector<PenStroke>{{{90, 5}, {95, 14}, {83, 14}}}));
    EXPECT_EQ(triangle.dark, (std::vector<PenStroke>{{{84, 14}, {90, 4}}}));
}

TEST(HeaderItemGeometry, DescendingTrianglePointsDown)
{
    const SortTriangle triangle = HeaderSortTriangle(kItem, false);
    EXPECT_EQ(triangle.light, (std::vector<PenStroke>{{{94, 5}, {89, 15}}}));
    EXPECT_EQ(triangle.dark, (std::vector<PenStroke>{{{88, 15}, {84, 5}, {94, 5}}}));
}

TEST(HeaderItemGeometry, TriangleFollowsTheItemsRightEdge)
{
    const SortTriangle moved = HeaderSortTriangle({200, 0, 300, 20}, true);
    // The tip stays 10 pixels left of the right edge: 290 for 300, as 90 for 100 above.
    EXPECT_EQ(moved.light.front().front(), (Point{290, 5}));
}

TEST(LinePixels, StopsBeforeTheLastPoint)
{
    EXPECT_EQ(LinePixels({95, 14}, {83, 14}).size(), 12u);
    EXPECT_EQ(LinePixels({95, 14}, {83, 14}).front(), (Point{95, 14}));
    EXPECT_EQ(LinePixels({95, 14}, {83, 14}).back(), (Point{84, 14}));
    EXPECT_EQ(LinePixels({3, 3}, {3, 3}), std::vector<Point>{});
    EXPECT_EQ(LinePixels({3, 3}, {4, 4}), (std::vector<Point>{{3, 3}}));
}

// Each pixel steps once along the major axis and lies within half a pixel of the ideal line.
TEST(LinePixels, PixelsFollowTheIdealLineInAnyDirection)
{
    const Point from{10, 10};
    for (const Point to : {Point{15, 19}, Point{4, 0}, Point{20, 10}, Point{10, 2}, Point{0, 14}, Point{16, 4},
                           Point{19, 15}, Point{5, 20}}) {
        const std::vector<Point> pixels = LinePixels(from, to);
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        // To {15, 19} the distances are 5 and 9, so the line has 9 pixels, one for each row.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
        EXPECT_EQ(pixels.front(), from);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), to), 0);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Runs from 0 to just below 1, as the end point is not drawn.
            const double t = static_cast<double>(i) / static_cast<double>(pixels.size());
            EXPECT_LE(std::abs(pixels[i].x - (from.x + t * dx)), 0.5) << i;
            EXPECT_LE(std::abs(pixels[i].y - (from.y + t * dy)), 0.5) << i;
        }
    }
}

TEST(LinePixels, StrokeChainsItsLinesWithoutTheFinalPoint)
{
    const std::vector<Point> pixels = StrokePixels({{90, 5}, {95, 14}, {83, 14}});
    // The corner is left out by the first line and drawn as the start of the second, so it appears
    // once: 9 rows from 5 to 14, then 12 columns from 95 to 83.
    EXPECT_EQ(pixels.size(), 9u + 12u);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), Point{95, 14}), 1);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), Point{83, 14}), 0);
    EXPECT_EQ(StrokePixels({{1, 1}}), std::vector<Point>{});
}

TEST(TitleBandGeometry, MeasuredSize)
{
    // The width is 80 + 13 + 10 and the height 13 + 2; the 10 and the 2 remain when all else is
    // zero.
    EXPECT_EQ(TitleBandSize(13, {80, 13}), (Size{103, 15}));
    EXPECT_EQ(TitleBandSize(0, {0, 0}), (Size{10, 2}));
}

TEST(TitleBandGeometry, GradientLeavesLastColumnAndRowSolidFillCoversAll)
{
    const Rect item{0, 0, 110, 15};
    EXPECT_EQ(TitleBandFillRect(item, true), (Rect{0, 0, 109, 14}));
    // The text starts at 13 + 8 = 21 and ends where the fill does, so its right and bottom edges
    // change with the gradient flag.
    EXPECT_EQ(TitleBandTextRect(item, true, 13), (Rect{21, 0, 109, 14}));
    EXPECT_EQ(TitleBandFillRect(item, false), item);
    EXPECT_EQ(TitleBandTextRect(item, false, 13), (Rect{21, 0, 110, 15}));
}

}  // namespace
