/*
 * Exercises the arithmetic that moves and sizes controls when their window changes size. Controls
 * are added with a start rectangle and their shares of the change; each Resize call then takes a
 * change in width and height, not a new size, and returns the controls affected with their new
 * rectangles. The layout keeps state between calls, namely the rectangles and the remainders that
 * did not fill a pixel, so the order of the calls in a test matters. The fixture covers a
 * realistic window, the other tests single rules.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ResizeLayout.h"

namespace {

using Moved = ResizeLayout::Moved;

// The main window's registered controls, in pixels of a typical display.
struct MainWindowLayout : ::testing::Test {
    static constexpr LayoutRect kList{11, 11, 453, 265};
    static constexpr LayoutRect kPath{11, 283, 467, 13};
    static constexpr LayoutRect kQuit{477, 11, 77, 26};
    static constexpr LayoutRect kSetPath{477, 258, 77, 18};
    static constexpr LayoutRect kSave{477, 232, 77, 20};

    void SetUp() override
    {
        // Shares are given in the order left, top, width, height, as percentages of the change.
        // Left and width follow the change in width, top and height the change in height. The
        // batches list controls in the order they are added here, which the expected vectors rely
        // on.
        ASSERT_TRUE(layout.Add(1002, {0, 0, 100, 100}, kList));
        ASSERT_TRUE(layout.Add(1003, {0, 100, 100, 0}, kPath));
        ASSERT_TRUE(layout.Add(1, {100, 0, 0, 0}, kQuit));
        ASSERT_TRUE(layout.Add(1001, {100, 100, 0, 0}, kSetPath));
        ASSERT_TRUE(layout.Add(1004, {100, 100, 0, 0}, kSave));
    }

    ResizeLayout layout;
};

TEST_F(MainWindowLayout, WiderAndTallerMovesAndSizesEachControlByItsShares)
{
    // For 40 wider and 30 taller the list grows from 453 x 265 to 493 x 295, while control 1, with
    // a left share of 100 only, moves from 477 to 517 and keeps its size.
    const std::vector<Moved> expected = {
        {1002, {11, 11, 493, 295}}, {1003, {11, 313, 507, 13}}, {1, {517, 11, 77, 26}},
        {1001, {517, 288, 77, 18}}, {1004, {517, 262, 77, 20}},
    };
    EXPECT_EQ(layout.Resize(40, 30), expected);
}

TEST_F(MainWindowLayout, OnlyControlsWithAShareOfTheChangeAreInTheBatch)
{
    // Control 1 is absent: its one share is of the width, which does not change here.
    const std::vector<Moved> expected = {
        {1002, {11, 11, 453, 290}},
        {1003, {11, 308, 467, 13}},
        {1001, {477, 283, 77, 18}},
        {1004, {477, 257, 77, 20}},
    };
    EXPECT_EQ(layout.Resize(0, 25), expected);
}

TEST_F(MainWindowLayout, NoChangeGivesAnEmptyBatch)
{
    EXPECT_TRUE(layout.Resize(0, 0).empty());
}

TEST(ResizeLayout, RemaindersCarryAcrossResizes)
{
    struct Case {
        int share;
        std::vector<int> changes;
        std::vector<int> lefts;  // after each change
    };
    // Each change times its share is added to the remainder, whole hundreds become pixels and the
    // rest is carried, rounding towards zero. With share 75, -7 gives -525: 5 pixels back, carry
    // -25, left 95. Then 150 - 25 = 125 moves 1 and carries 25, left 96. Then 375 + 25 = 400 moves
    // 4, back to 100.
    const Case cases[] = {
        {50, {3, 3}, {101, 103}},
        {50, {-3, 3}, {99, 100}},
        {33, {1, 1, 1, 1}, {100, 100, 100, 101}},
        {33, {-1, -1, -1, -1}, {100, 100, 100, 99}},
        {1, {99, 1}, {100, 101}},
        {75, {-7, 2, 5}, {95, 96, 100}},
    };
    for (const Case& c : cases) {
        ResizeLayout layout;
        ASSERT_TRUE(layout.Add(7, {c.share, 0, 0, 0}, {100, 0, 10, 10}));
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            const std::vector<Moved> moved = layout.Resize(c.changes[i], 0);
            // The control is listed even when the step is too small to move it a pixel, as in the
            // first three steps of share 33.
            ASSERT_EQ(moved.size(), 1u) << "share " << c.share << ", change " << i;
            EXPECT_EQ(moved[0].rect.left, c.lefts[i]) << "share " << c.share << ", change " << i;
        }
    }
}

TEST(ResizeLayout, ChangeThatCancelsTheRemainderMovesNothingAndLeavesNothingToCarry)
{
    ResizeLayout layout;
    ASSERT_TRUE(layout.Add(7, {50, 0, 0, 0}, {100, 0, 10, 10}));
    ASSERT_EQ(layout.Resize(1, 0).size(), 1u);  // moves 0 and carries 50
    EXPECT_TRUE(layout.Resize(-1, 0).empty());  // -50 + 50
    EXPECT_TRUE(layout.Resize(0, 1).empty());   // no vertical share
    // Shows that the carry is really gone: had the 50 stayed, this change would reach 100 and move
    // the control to 101.
    const std::vector<Moved> moved = layout.Resize(1, 0);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect.left, 100);
}

// However a series of resizes runs, each quantity stays within one pixel of its start plus the total change
// times its share, and coming back to the start size restores every control exactly.
TEST(ResizeLayout, OddResizesAndBackRestoreEveryControlExactly)
{
    // In each row left plus width and top plus height stay within 100, as Add demands: 33 + 67 and
    // 17 + 83 for the first.
    const LayoutShares shares[] = {{33, 17, 67, 83}, {1, 99, 99, 1}, {50, 50, 50, 50}, {100, 0, 0, 100}};
    const LayoutRect start{40, 50, 300, 200};
    ResizeLayout layout;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(layout.Add(i, shares[i], start));

    // Includes +1 and -1 on a 50 share, where a change cancels a carried remainder exactly.
    const int steps[][2] = {{7, -3},  {13, 1},  {-19, 11}, {5, -17}, {-1, 23}, {1, -1},   {29, -2},
                            {-3, -9}, {11, 31}, {-1, 1},   {1, -1},  {-1, 1},  {-42, -35}};
    int totalX = 0;
    int totalY = 0;
    // Holds the latest rectangle of each control, because a batch leaves out those a step does not
    // affect. The control ids 0 to 3 double as indexes.
    std::vector<LayoutRect> current(4, start);
    // Compares in hundredths of a pixel to avoid dividing. After a total of 7 with share 33, a
    // left of 40 should be at 42.31: exact100 is 4231, and a value of 42 is off by 31, inside the
    // limit of 100.
    const auto near = [](int value, int from, int total, int share) {
        const int exact100 = from * 100 + total * share;
        return value * 100 - exact100 > -100 && value * 100 - exact100 < 100;
    };
    for (const auto& step : steps) {
        totalX += step[0];
        totalY += step[1];
        for (const Moved& moved : layout.Resize(step[0], step[1]))
            current[static_cast<std::size_t>(moved.controlId)] = moved.rect;
        for (std::size_t i = 0; i < 4; ++i) {
            const LayoutRect& r = current[i];
            EXPECT_TRUE(near(r.left, start.left, totalX, shares[i].left) &&
                        near(r.top, start.top, totalY, shares[i].top) &&
                        near(r.width, start.width, totalX, shares[i].width) &&
                        near(r.height, start.height, totalY, shares[i].height))
                << "control " << i << " at " << ::testing::PrintToString(r) << " after " << totalX << " x " << totalY;
        }
    }
    // Guards the table of steps itself: both columns must add up to 0, or the comparison with the
    // start below means nothing.
    ASSERT_EQ(totalX, 0);
    ASSERT_EQ(totalY, 0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(current[i], start) << "control " << i;
}

TEST(ResizeLayout, SizeThatWouldGoNegativeStopsAtZeroAndComesBack)
{
    ResizeLayout layout;
    ASSERT_TRUE(layout.Add(1, {0, 0, 100, 50}, {5, 5, 30, 10}));

    // The layout remembers the size below zero and shows 0. Width goes 30 - 50 = -20, then -10,
    // then 20. Height, at share 50, gets -1550 hundredths, so 10 - 15 = -5 with -50 carried; 15
    // more give 750 - 50 = 700, so 2. If the stored size were cut to 0, the control would come
    // back too large.
    std::vector<Moved> moved = layout.Resize(-50, -31);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect, (LayoutRect{5, 5, 0, 0}));

    moved = layout.Resize(10, 0);  // still 10 short of showing
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect.width, 0);

    moved = layout.Resize(30, 15);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect, (LayoutRect{5, 5, 20, 2}));

    moved = layout.Resize(10, 16);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect, (LayoutRect{5, 5, 30, 10}));
}

TEST(ResizeLayout, PositionsAreNotLimited)
{
    ResizeLayout layout;
    ASSERT_TRUE(layout.Add(1, {100, 100, 0, 0}, {5, 5, 30, 10}));
    // Only sizes stop at zero; a position may leave the window, here 5 - 20 = -15 and 5 - 7 = -2.
    const std::vector<Moved> moved = layout.Resize(-20, -7);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect, (LayoutRect{-15, -2, 30, 10}));
}

TEST(ResizeLayout, AcceptsOnlySharesInsideTheScaleOfAnExistingControl)
{
    struct Case {
        LayoutShares shares;
        bool exists;
        bool accepted;
    };
    // A share must lie between 0 and 100, and so must the sum of the two on one axis: 60 + 41 is
    // refused although each is fine alone. A refused control leaves the layout empty.
    const Case cases[] = {
        {{0, 0, 0, 0}, true, true},     {{0, 0, 100, 100}, true, true}, {{100, 100, 0, 0}, true, true},
        {{60, 40, 40, 60}, true, true}, {{0, 0, 0, 0}, false, false},   {{101, 0, 0, 0}, true, false},
        {{0, 0, 0, 101}, true, false},  {{-1, 0, 0, 0}, true, false},   {{0, 0, -1, 0}, true, false},
        {{60, 0, 41, 0}, true, false},  {{0, 41, 0, 60}, true, false},  {{100, 100, 100, 100}, true, false},
    };
    for (const Case& c : cases) {
        ResizeLayout layout;
        EXPECT_EQ(layout.Add(3, c.shares, {0, 0, 10, 10}, c.exists), c.accepted)
            << c.shares.left << ", " << c.shares.top << ", " << c.shares.width << ", " << c.shares.height
            << (c.exists ? "" : ", missing control");
        EXPECT_EQ(layout.empty(), !c.accepted);
    }
}

TEST(ResizeLayout, OtherScalesDivideByTheirOwnScale)
{
    ResizeLayout layout(10);
    EXPECT_FALSE(layout.Add(1, {11, 0, 0, 0}, {0, 0, 10, 10}));
    ASSERT_TRUE(layout.Add(1, {5, 0, 5, 0}, {0, 0, 10, 10}));
    // On a scale of 10 a share of 5 is half: 20 * 5 / 10 adds 10 to both left and width. One entry
    // in the batch also shows that the refused Add left nothing behind.
    const std::vector<Moved> moved = layout.Resize(20, 0);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect, (LayoutRect{10, 0, 20, 10}));

    // A scale of 0 could not be divided by, so the default takes its place.
    EXPECT_EQ(ResizeLayout(0).scale(), ResizeLayout::kDefaultScale);
}

TEST(ResizeLayout, HugeChangesDoNotOverflow)
{
    ResizeLayout layout;
    ASSERT_TRUE(layout.Add(1, {0, 0, 100, 0}, {0, 0, 10, 10}));
    (void)layout.Resize(2000000000, 0);
    (void)layout.Resize(-2000000000, 0);
    // The width is now 10 + 2000000000 - 4000000000, which is negative and shows as 0. Adding
    // 2000000000 returns it to 10 and 1 more gives 11. The products with the share of 100 reach
    // 200000000000, so they do not fit a 32-bit int.
    const std::vector<Moved> moved = layout.Resize(-2000000000, 0);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rect.width, 0);
    (void)layout.Resize(2000000000, 0);
    const std::vector<Moved> back = layout.Resize(1, 0);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].rect, (LayoutRect{0, 0, 11, 10}));
}

}  // namespace
