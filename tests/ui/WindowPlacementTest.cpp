// The stored placement text, read and written as the C library's scanning and printing do, and the rule that keeps
// the window reachable.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ui/WindowPlacement.h"

namespace {

const WindowPlacement kExample{0, 1, {-1, -1}, {-1, -1}, {150, 120, 768, 540}};
const char kExampleText[] = "0,1,-1,-1,-1,-1,150,120,768,540";

TEST(WindowPlacementText, WritesTheTenNumbersWithSingleCommas)
{
    EXPECT_EQ(FormatPlacement(kExample, kPlacementFormat), kExampleText);
    const WindowPlacement extremes{UINT_MAX, 3, {INT_MIN, INT_MAX}, {0, -7}, {INT_MIN, -1, INT_MAX, 0}};
    EXPECT_EQ(FormatPlacement(extremes, kPlacementFormat),
              "4294967295,3,-2147483648,2147483647,0,-7,-2147483648,-1,2147483647,0");
}

TEST(WindowPlacementText, WrittenTextReadsBackWhole)
{
    const WindowPlacement placements[] = {
        kExample,
        {2, 3, {-1, -1}, {-1, -1}, {-8, -8, 1928, 1048}},
        {UINT_MAX, 2, {INT_MIN, INT_MAX}, {0, -7}, {INT_MIN, -1, INT_MAX, 0}},
    };
    for (const WindowPlacement& placement : placements) {
        WindowPlacement read;
        EXPECT_EQ(ScanPlacement(FormatPlacement(placement, kPlacementFormat), kPlacementFormat, read),
                  kPlacementFields);
        EXPECT_EQ(read, placement);
    }
}

struct ScanCase {
    const char* name;
    std::string text;
    int converted;
};

class PlacementScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PlacementScan, CountsTheConversions)
{
    WindowPlacement placement;
    EXPECT_EQ(ScanPlacement(GetParam().text, kPlacementFormat, placement), GetParam().converted);
    if (GetParam().converted == kPlacementFields) {
        EXPECT_EQ(placement.rcNormalPosition.bottom, 540);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlacementScan,
    ::testing::Values(ScanCase{"Whole", kExampleText, 10},
                      ScanCase{"SpacesAfterCommas", "0, 1, -1, -1, -1, -1, 150, 120, 768, 540", 10},
                      ScanCase{"WhiteSpaceBeforeEachNumber", " \t0,\n1,\r-1,\v-1,\f-1,-1,150,120,768,  540", 10},
                      ScanCase{"SignsOnEveryNumber", "+0,+1,-1,-1,-1,-1,+150,+120,+768,+540", 10},
                      ScanCase{"TextAfterTheTenthNumber", "0,1,-1,-1,-1,-1,150,120,768,540 and more", 10},
                      ScanCase{"EleventhNumber", "0,1,-1,-1,-1,-1,150,120,768,540,99", 10},
                      ScanCase{"LetterStraightAfterTheTenth", "0,1,-1,-1,-1,-1,150,120,768,540x", 10},
                      ScanCase{"SpaceBeforeAComma", "0 ,1,-1,-1,-1,-1,150,120,768,540", 1},
                      ScanCase{"SpaceBeforeTheLastComma", "0,1,-1,-1,-1,-1,150,120,768 ,540", 9},
                      ScanCase{"FourNumbers", "0,1,-1,-1", 4},
                      ScanCase{"LetterInThirdPlace", "0,1,x,-1,-1,-1,150,120,768,540", 2},
                      ScanCase{"SignWithoutDigits", "0,1,-,-1,-1,-1,150,120,768,540", 2},
                      ScanCase{"SemicolonsInsteadOfCommas", "0;1;-1;-1;-1;-1;150;120;768;540", 1},
                      ScanCase{"TrailingCommaOnly", "0,1,-1,-1,-1,-1,150,120,768,", 9}, ScanCase{"Empty", "", 0},
                      ScanCase{"WhiteSpaceOnly", "   ", 0},
                      ScanCase{"NulInsideTheText", std::string("0,1,-1\0,-1,-1,-1,150,120,768,540", 32), 3},
                      ScanCase{"UnsignedAtItsLimit", "4294967295,1,-1,-1,-1,-1,150,120,768,540", 10},
                      ScanCase{"UnsignedBeyondItsLimit", "4294967296,1,-1,-1,-1,-1,150,120,768,540", 0},
                      ScanCase{"SignedAtItsLimits", "0,1,-2147483648,2147483647,-1,-1,150,120,768,540", 10},
                      ScanCase{"SignedBeyondItsLimit", "0,1,-2147483649,-1,-1,-1,150,120,768,540", 2},
                      ScanCase{"EndlessDigits", "0,1,-1,-1,-1,-1,150,120,768,99999999999999999999999999", 9}),
    [](const ::testing::TestParamInfo<ScanCase>& param) { return std::string(param.param.name); });

TEST(WindowPlacementText, MembersReadBeforeAStopKeepTheirValuesTheRestStayAsTheyWere)
{
    WindowPlacement placement{9, 9, {9, 9}, {9, 9}, {9, 9, 9, 9}};
    EXPECT_EQ(ScanPlacement("2,3,-5,x", kPlacementFormat, placement), 3);
    EXPECT_EQ(placement, (WindowPlacement{2, 3, {-5, 9}, {9, 9}, {9, 9, 9, 9}}));
}

TEST(WindowPlacementText, OnlyAWholePlacementIsTaken)
{
    const WindowPlacement before{2, 3, {4, 5}, {6, 7}, {8, 9, 10, 11}};
    const char* const partial[] = {"", "0,1,-1,-1", "0,1,x,-1,-1,-1,150,120,768,540",
                                   "0 ,1,-1,-1,-1,-1,150,120,768,540"};
    for (const char* text : partial) {
        WindowPlacement placement = before;
        EXPECT_FALSE(ReadWholePlacement(text, kPlacementFormat, placement)) << text;
        EXPECT_EQ(placement, before) << text;
    }
    WindowPlacement placement = before;
    EXPECT_TRUE(ReadWholePlacement(std::string(kExampleText) + " and more", kPlacementFormat, placement));
    EXPECT_EQ(placement, kExample);
}

TEST(WindowPlacementText, UnsignedTakesANegativeNumberModulo2To32)
{
    WindowPlacement placement;
    ASSERT_EQ(ScanPlacement("-1,-3,-1,-1,-1,-1,150,120,768,540", kPlacementFormat, placement), 10);
    EXPECT_EQ(placement.flags, 4294967295u);
    EXPECT_EQ(placement.showCmd, 4294967293u);
}

TEST(WindowPlacementText, FollowsTheFormatItIsGiven)
{
    const char format[] = "%u %%[%u;%d]";
    EXPECT_EQ(FormatPlacement(kExample, format), "0 %[1;-1]");
    WindowPlacement read;
    EXPECT_EQ(ScanPlacement("7%[8;-9]", format, read), 3);
    EXPECT_EQ(read.flags, 7u);
    EXPECT_EQ(read.showCmd, 8u);
    EXPECT_EQ(read.ptMinPosition.x, -9);

    EXPECT_EQ(FormatPlacement(kExample, "%u,%x,%u"), "0,");
    EXPECT_EQ(ScanPlacement("1,2,3", "%u,%x,%u", read), 1);
}

TEST(ShowState, MinimisingAndMaximisingCommandsAndEverythingElseNormal)
{
    const struct {
        unsigned showCmd;
        ShowState state;
    } cases[] = {
        {0, ShowState::Normal},  {1, ShowState::Normal},        {2, ShowState::Minimised}, {3, ShowState::Maximised},
        {4, ShowState::Normal},  {5, ShowState::Normal},        {6, ShowState::Minimised}, {7, ShowState::Minimised},
        {8, ShowState::Normal},  {9, ShowState::Normal},        {10, ShowState::Normal},   {11, ShowState::Minimised},
        {12, ShowState::Normal}, {UINT_MAX, ShowState::Normal},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowStateOf(c.showCmd), c.state) << c.showCmd;
    for (ShowState state : {ShowState::Normal, ShowState::Minimised, ShowState::Maximised})
        EXPECT_EQ(ShowStateOf(ShowCommandOf(state)), state);
    EXPECT_EQ(ShowCommandOf(ShowState::Normal), 1u);
    EXPECT_EQ(ShowCommandOf(ShowState::Minimised), 2u);
    EXPECT_EQ(ShowCommandOf(ShowState::Maximised), 3u);
}

TEST(Reachability, RectangleNeedsAnAreaAndSomeOfItOnAScreen)
{
    // Two screens side by side, the right one taller: the space below the left one is on neither.
    const std::vector<Rect> screens{{0, 0, 800, 600}, {800, 0, 1600, 900}};
    const struct {
        Rect normal;
        bool placesWindows;
        bool reachable;
    } cases[] = {
        {{150, 120, 768, 540}, true, true},    {{-300, -200, 10, 10}, true, true},
        {{1599, 899, 2000, 1200}, true, true}, {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, true},
        {{150, 120, 150, 540}, true, false},   {{150, 120, 768, 120}, true, false},
        {{768, 120, 150, 540}, true, false},   {{-600, -500, -100, -50}, true, false},
        {{1600, 0, 2000, 300}, true, false},   {{0, 600, 800, 700}, true, false},
        {{100, 650, 700, 800}, true, false},   {{-600, -500, -100, -50}, false, true},
        {{150, 120, 150, 540}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReachable(c.normal, screens, c.placesWindows), c.reachable)
            << ::testing::PrintToString(c.normal) << " placesWindows " << c.placesWindows;
    }
    EXPECT_FALSE(IsReachable({150, 120, 768, 540}, {}, true));
}

TEST(Reachability, RectangleIsCutToTheDesktopWithoutOverflow)
{
    const struct {
        Rect normal;
        Rect limited;
    } cases[] = {
        {{150, 120, 768, 540}, {150, 120, 768, 540}},
        {{-5, -5, 1795, 895}, {-5, -5, 1595, 895}},
        {{768, 540, 150, 120}, {768, 540, 768, 540}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN + 1600, INT_MIN + 900}},
        {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, {INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitedRect(c.normal, 1600, 900), c.limited) << ::testing::PrintToString(c.normal);
    EXPECT_TRUE(LimitedRect({150, 120, 768, 540}, -1, 900).IsEmpty());
}

}  // namespace
