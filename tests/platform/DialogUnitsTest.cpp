/*
 * Pins down how dialog units become pixels. The first test derives an average character width from
 * a measured alphabet width, the second scales counts of units by a base unit per axis, and the
 * last pushes both axes past the range of int. The tables hold one case per row, and a failure
 * prints its inputs.
 */
#include <gtest/gtest.h>

#include "platform/DialogUnits.h"

namespace {

TEST(DialogUnits, AverageWidthIsTheAlphabetWidthOverItsLengthRounded)
{
    // The rows fit a division by 52: 337 / 52 = 6.48 gives 6, 338 / 52 = 6.5 gives 7. Widths of
    // 25, 0 and -52 would give 0 or less and are raised to 1.
    const struct {
        int alphabetWidth;
        int averageWidth;
    } cases[] = {{312, 6}, {337, 6}, {338, 7}, {364, 7}, {25, 1}, {0, 1}, {-52, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DialogUnits::FromFont(c.alphabetWidth, 13).averageCharWidth(), c.averageWidth) << c.alphabetWidth;
}

TEST(DialogUnits, UnitsBecomePixelsThroughTheBaseUnitsRounded)
{
    // Across, pixels are units * baseX / 4; down, units * baseY / 8. So 7 units at 6 x 13 give
    // 10.5, rounded to 11, and 11.375, rounded to 11.
    const struct {
        int baseX;
        int baseY;
        int units;
        int pixelsX;
        int pixelsY;
    } cases[] = {
        {6, 13, 376, 564, 611},  // 376 * 13 / 8 = 611
        {6, 13, 185, 278, 301},  // 277.5 and 300.625 round up
        {6, 13, 7, 11, 11},     {7, 16, 51, 89, 102},
        {6, 13, 0, 0, 0},       {6, 13, -3, -5, -5},  // halves round away from zero
        {0, -4, 8, 2, 1},                             // base units below 1 count as 1
    };
    for (const auto& c : cases) {
        const DialogUnits units(c.baseX, c.baseY);
        EXPECT_EQ(units.ToPixelsX(c.units), c.pixelsX) << c.baseX << " x " << c.baseY << ", " << c.units;
        EXPECT_EQ(units.ToPixelsY(c.units), c.pixelsY) << c.baseX << " x " << c.baseY << ", " << c.units;
    }
}

TEST(DialogUnits, HugeMeasuresStayInsideTheIntRange)
{
    // 2000000000 * 1000 / 4 is far beyond int, so the product needs a wider type and the result
    // stops at the nearest limit instead of wrapping.
    const DialogUnits units(1000, 1000);
    EXPECT_EQ(units.ToPixelsX(2000000000), 2147483647);
    EXPECT_EQ(units.ToPixelsY(-2000000000), -2147483647 - 1);
}

}  // namespace
