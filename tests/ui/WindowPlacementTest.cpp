// The stored placement text, read and written as the C library's scanning and printing do, and the rule that keeps
// the window reachable.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ui/WindowPlacement.h"

namespace {

// The members stand in the order of the text: flags, show command, minimised position, maximised
// position, then the left, top, right and bottom edges of the normal rectangle. The last two are
// edges, not a width and a height.
const WindowPlacement kExample{0, 1, {-1, -1}, {-1, -1}, {150, 120, 768, 540}};
const char kExampleText[] = "0,1,-1,-1,-1,-1,150,120,768,540";

TEST(WindowPlacementText, WritesTheTenNumbersWithSingleCommas)
{
    EXPECT_EQ(FormatPlacement(kExample, kPlacementFormat), kExampleText);
    // The first two members are unsigned and the other eight signed, so UINT_MAX must come out as
    // 4294967295 and not as -1, while INT_MIN keeps its sign.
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
        // A new object for each round, so a member that the scan failed to store cannot pass with
        // the value left by the placement before it.
        WindowPlacement read;
        EXPECT_EQ(ScanPlacement(FormatPlacement(placement, kPlacementFormat), kPlacementFormat, read),
                  kPlacementFields);
        EXPECT_EQ(read, placement);
    }
}

struct ScanCase {
    // Also becomes the name of the generated test, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    std::string text;
    // How many numbers are stored before the scan stops. Text without any number gives 0, unlike
    // sscanf, which returns EOF when the input ends before the first conversion.
    int converted;
};

class PlacementScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PlacementScan, CountsTheConversions)
{
    WindowPlacement placement;
    EXPECT_EQ(ScanPlacement(GetParam().text, kPlacementFormat, placement), GetParam().converted);
    // The rows that convert all ten numbers end in 540, whatever follows it, so the last member
    // shows that the numbers landed in their places. A new row that counts ten must keep 540
    // there.
    if (GetParam().converted == kPlacementFields) {
        EXPECT_EQ(placement.rcNormalPosition.bottom, 540);
    }
}

// White space is skipped before a number but not before a comma: "0 ,1" stops after one. A number
// out of its type's range ends the scan uncounted, so -2147483649 in third place gives 2. The row
// with a NUL passes its length, 32, because a string built from the bare literal would end at the
// NUL and never carry the rest into the scan.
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
    // The nines mark what the scan does not touch. "2,3,-5,x" fills the flags, the show command
    // and the first x, then stops at the letter, so the y beside -5 is still 9.
    WindowPlacement placement{9, 9, {9, 9}, {9, 9}, {9, 9, 9, 9}};
    EXPECT_EQ(ScanPlacement("2,3,-5,x", kPlacementFormat, placement), 3);
    EXPECT_EQ(placement, (WindowPlacement{2, 3, {-5, 9}, {9, 9}, {9, 9, 9, 9}}));
}

// ScanPlacement stores each number as it goes, so a broken text leaves a mixture behind.
// ReadWholePlacement must leave the caller's placement unchanged unless all ten numbers were read.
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
    // Text after the tenth number does not make a placement partial: the count is still ten, and
    // the values are taken.
    WindowPlacement placement = before;
    EXPECT_TRUE(ReadWholePlacement(std::string(kExampleText) + " and more", kPlacementFormat, placement));
    EXPECT_EQ(placement, kExample);
}

TEST(WindowPlacementText, UnsignedTakesANegativeNumberModulo2To32)
{
    WindowPlacement placement;
    // Asserted rather than expected, since the members below mean nothing if the scan stopped
    // early. The minus sign wraps around: 4294967296 - 3 = 4294967293.
    ASSERT_EQ(ScanPlacement("-1,-3,-1,-1,-1,-1,150,120,768,540", kPlacementFormat, placement), 10);
    EXPECT_EQ(placement.flags, 4294967295u);
    EXPECT_EQ(placement.showCmd, 4294967293u);
}

TEST(WindowPlacementText, FollowsTheFormatItIsGiven)
{
    // Three conversions reach just the first three members: flags, show command and the minimised
    // x. The doubled percent sign stands for a single one in the text, and the space in the format
    // also matches no space at all, as "7%[8;-9]" shows.
    const char format[] = "%u %%[%u;%d]";
    EXPECT_EQ(FormatPlacement(kExample, format), "0 %[1;-1]");
    WindowPlacement read;
    EXPECT_EQ(ScanPlacement("7%[8;-9]", format, read), 3);
    EXPECT_EQ(read.flags, 7u);
    EXPECT_EQ(read.showCmd, 8u);
    EXPECT_EQ(read.ptMinPosition.x, -9);

    // A conversion other than the known ones ends the work in both directions. Writing keeps what
    // came before it, "0,", and reading counts the one number already stored.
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
    // Turning a state into a command and back must give the same state. The other way round does
    // not hold: command 6 is minimised, and the command for minimised is 2.
    for (ShowState state : {ShowState::Normal, ShowState::Minimised, ShowState::Maximised})
        EXPECT_EQ(ShowStateOf(ShowCommandOf(state)), state);
    EXPECT_EQ(ShowCommandOf(ShowState::Normal), 1u);
    EXPECT_EQ(ShowCommandOf(ShowState::Minimised), 2u);
    EXPECT_EQ(ShowCommandOf(ShowState::Maximised), 3u);
}

TEST(ShowState, OnlyAMaximisedPlacementOrOneMinimisedFromMaximisedOpensMaximised)
{
    const struct {
        unsigned flags;
        unsigned showCmd;
        bool maximised;
    } cases[] = {
        {0, 1, false},  {2, 1, false}, {0, 3, true},  {2, 3, true},  {0, 2, false}, {2, 2, true},
        {3, 2, true},   {1, 2, false}, {0, 6, false}, {2, 6, true},  {0, 7, false}, {2, 7, true},
        {0, 11, false}, {2, 11, true}, {2, 0, false}, {2, 9, false},
    };
    // The flag with value 2 is tested as a bit and counts only beside a minimising command: flags
    // 3 with command 2 open maximised, flags 1 with command 2 do not, nor do flags 2 with command
    // 1. Command 3 needs no flag.
    for (const auto& c : cases) {
        WindowPlacement placement;
        placement.flags = c.flags;
        placement.showCmd = c.showCmd;
        EXPECT_EQ(OpensMaximised(placement), c.maximised) << "flags " << c.flags << ", show command " << c.showCmd;
    }
}

TEST(Reachability, CaptionMustLieOnAWorkAreaEnoughToBeTakenHoldOf)
{
    // Two screens side by side, the left one with a task bar of 40 along its bottom, the right one taller: the
    // space below the left one is on neither. A caption strip of 30, so a piece of 30 x 15 is enough.
    const std::vector<Rect> workAreas{{0, 0, 800, 560}, {800, 0, 1600, 900}};
    constexpr int kCaption = 30;
    // With the top at -14 the strip covers rows -14 to 16, so 16 of its rows are on the screen and
    // 15 are enough; at -16 only 14 are left. Half the height of a low window rounds up: one of 11
    // rows needs 6, so a top at -6 with 5 rows showing fails. Empty and reversed rectangles are
    // out of reach, and the extreme ones need arithmetic wider than int, as their width does not
    // fit it.
    const struct {
        Rect normal;
        bool reachable;
    } cases[] = {
        {{150, 120, 768, 540}, true},
        // Stored once by a window out of reach: the caption above the screens, some of the frame on one.
        {{-600, -300, 100, 100}, false},
        {{-300, -200, 10, 10}, false},
        {{100, -14, 500, 300}, true},
        {{100, -16, 500, 300}, false},
        {{100, 545, 500, 800}, true},
        {{100, 546, 500, 800}, false},
        {{-300, 0, 30, 300}, true},
        {{-300, 0, 29, 300}, false},
        {{1570, 100, 2000, 400}, true},
        {{1571, 100, 2000, 400}, false},
        {{700, 100, 900, 300}, true},
        {{100, 650, 700, 800}, false},
        {{900, 650, 1300, 800}, true},
        {{1599, 899, 2000, 1200}, false},
        {{-600, -500, -100, -50}, false},
        // A window narrower than the piece needs all its width; one lower than the strip, half its height.
        {{10, 10, 25, 300}, true},
        {{-1, 10, 14, 300}, false},
        {{10, 10, 300, 20}, true},
        {{10, -5, 300, 5}, true},
        {{10, -6, 300, 5}, false},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false},
        {{INT_MIN, 0, INT_MAX, INT_MAX}, true},
        {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, false},
        {{150, 120, 150, 540}, false},
        {{150, 120, 768, 120}, false},
        {{768, 120, 150, 540}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReachable(c.normal, workAreas, kCaption, true), c.reachable) << ::testing::PrintToString(c.normal);
    // Without any work area there is nothing to lie on, so even an ordinary rectangle is refused.
    EXPECT_FALSE(IsReachable({150, 120, 768, 540}, {}, kCaption, true));
    // Where the platform places the windows, only the area counts.
    EXPECT_TRUE(IsReachable({-600, -300, 100, 100}, workAreas, kCaption, false));
    // An empty rectangle is refused here too: its left and right edges are both 150.
    EXPECT_FALSE(IsReachable({150, 120, 150, 540}, workAreas, kCaption, false));
    // A strip of no height is taken as one row.
    EXPECT_TRUE(IsReachable({100, 559, 500, 800}, workAreas, 0, true));
    // The bottom edge of a work area is exclusive: row 559 is the last one of the left screen, and
    // 560 is already beyond it.
    EXPECT_FALSE(IsReachable({100, 560, 500, 800}, workAreas, 0, true));
}

TEST(Centring, CentredOnTheOwnerAndKeptInsideTheWorkArea)
{
    const Rect workArea{0, 0, 1280, 984};
    const Rect dialog{0, 0, 400, 100};
    // Only the size of the window counts, not where it stands: the dialog at -50, 300 lands where
    // the one at the origin does.
    const struct {
        Rect window;
        Rect over;
        Rect centred;
    } cases[] = {
        // On the work area itself, for a window without an owner.
        {dialog, workArea, {440, 442, 840, 542}},
        {{-50, 300, 350, 400}, workArea, {440, 442, 840, 542}},
        {dialog, {100, 80, 700, 500}, {200, 240, 600, 340}},
        // An odd difference leaves the extra pixel right and below.
        {{0, 0, 401, 101}, {100, 80, 700, 500}, {199, 239, 600, 340}},
        // Moved back inside the work area, by as little as it takes.
        {dialog, {1100, 900, 1400, 1000}, {880, 884, 1280, 984}},
        {dialog, {-300, -200, 100, 50}, {0, 0, 400, 100}},
        // Larger than the work area: its top left corner there.
        {{0, 0, 2000, 1200}, {100, 80, 700, 500}, {0, 0, 2000, 1200}},
        {{0, 0, 0, 0}, {100, 80, 700, 500}, {400, 290, 400, 290}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, workArea, {0, 0, INT_MAX, INT_MAX}},
        {dialog, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 400, 100}},
    };
    // The left edge is the owner's left plus half the difference in width: 100 + (600 - 400) / 2 =
    // 200. Over the owner at 1100 this gives 1050, which is pulled back to 1280 - 400 = 880. A
    // window too large for the area keeps its size and runs over the right and bottom, and an edge
    // that would pass INT_MAX stops there.
    for (const auto& c : cases) {
        EXPECT_EQ(CentredRect(c.window, c.over, workArea), c.centred)
            << ::testing::PrintToString(c.window) << " over " << ::testing::PrintToString(c.over);
    }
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
    // The top left corner stays and the far edges move: from -5 to 1795 is 1800 wide, so the right
    // edge becomes -5 + 1600 = 1595. Reversed edges collapse onto that corner. Near INT_MAX a
    // width of 10 is within the limit and must stay, although left plus 1600 would overflow.
    for (const auto& c : cases)
        EXPECT_EQ(LimitedRect(c.normal, 1600, 900), c.limited) << ::testing::PrintToString(c.normal);
    // A negative limit acts as no room, leaving an empty rectangle instead of one with its edges
    // reversed.
    EXPECT_TRUE(LimitedRect({150, 120, 768, 540}, -1, 900).IsEmpty());
}

}  // namespace
