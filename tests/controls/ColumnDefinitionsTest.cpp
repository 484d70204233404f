#include <gtest/gtest.h>

#include "controls/ColumnDefinitions.h"
#include "platform/Atoi.h"
#include "platform/CodePage.h"
#include "support/ScopedCodePage.h"

namespace {

TEST(ColumnSpec, MainDialogSpecificationGivesSixColumnsWithLeadingBlanks)
{
    const std::vector<ColumnSpec> expected = {{"Map Name", 100}, {" Physics", 50}, {" Game Type", 100},
                                              {" Mode", 70},     {" Route", 50},   {" Time", 60}};
    EXPECT_EQ(ParseColumnSpec("Map Name,100; Physics, 50; Game Type, 100; Mode, 70; Route, 50; Time, 60;"), expected);
}

struct SpecCase {
    const char* spec;
    std::vector<ColumnSpec> columns;
};

void PrintTo(const SpecCase& c, std::ostream* os)
{
    *os << '"' << c.spec << '"';
}

class ColumnSpecCases : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ColumnSpecCases, ParsesAsTheGrammarSays)
{
    const ScopedCodePage singleByte(CodePage::Kind::SingleByte);
    EXPECT_EQ(ParseColumnSpec(GetParam().spec), GetParam().columns) << GetParam().spec;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ColumnSpecCases,
    ::testing::Values(SpecCase{"", {}},                                      //
                      SpecCase{"A,10 B,20;", {{"A", 10}}},                   // a missing ';' swallows the next entry
                      SpecCase{"A,10;B", {{"A", 10}}},                       // a tail without ',' is ignored
                      SpecCase{"A,x;", {{"A", 0}}},                          // no digits give 0
                      SpecCase{"A;B,10;", {{"A;B", 10}}},                    // ';' may sit in a title
                      SpecCase{"A,", {{"A", 0}}},                            // ',' as the last character
                      SpecCase{"A,25", {{"A", 25}}},                         // width runs to the end
                      SpecCase{",7;,8;", {{"", 7}, {"", 8}}},                // empty titles
                      SpecCase{"A, \t-12px;B,+3;", {{"A", -12}, {"B", 3}}},  // atoi: blanks, sign, digits
                      SpecCase{"A,1;;B,2;", {{"A", 1}, {";B", 2}}},          //
                      SpecCase{"A,99999999999;", {{"A", 2147483647}}}));     // saturates instead of overflowing

TEST(ColumnSpec, SecondByteOfADoubleByteCharacterIsNoSeparator)
{
    const std::string spec = "A\x81,B,10;C\x81;D,5;";
    {
        const ScopedCodePage shiftJis(CodePage::Kind::ShiftJis);
        const std::vector<ColumnSpec> expected = {{"A\x81,B", 10}, {"C\x81;D", 5}};
        EXPECT_EQ(ParseColumnSpec(spec), expected);
    }
    {
        const ScopedCodePage singleByte(CodePage::Kind::SingleByte);
        const std::vector<ColumnSpec> expected = {{"A\x81", 0}, {"C\x81;D", 5}};
        EXPECT_EQ(ParseColumnSpec(spec), expected);
    }
}

TEST(Atoi, FollowsTheCLibraryRule)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0},
                 {"None", 0},
                 {"12ab", 12},
                 {"  42", 42},
                 {"\n\v\f\r\t7", 7},
                 {"-5", -5},
                 {"+5", 5},
                 {"- 5", 0},
                 {"007", 7},
                 {"1 2", 1},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"-99999999999", -2147483647 - 1},
                 {"\xB3"
                  "5",
                  0}};
    for (const auto& c : cases) EXPECT_EQ(Atoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(Atoi, ReadsOnlyInsideTheView)
{
    const std::string text = "12345";
    EXPECT_EQ(Atoi(std::string_view(text).substr(1, 2)), 23);
}

}  // namespace
