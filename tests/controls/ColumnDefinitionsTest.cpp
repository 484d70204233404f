/*
 * Checks how a text of "title,width;" entries is split into a list of column titles and widths.
 * Each test hands a text to ParseColumnDefinitions and compares the whole list, so order and count
 * matter too. The result also depends on the active code page, which decides whether a ',' byte is
 * a separator or half of a character; tests that rely on this hold a ScopedCodePage during the
 * parse.
 */
#include <gtest/gtest.h>

#include "controls/ColumnDefinitions.h"
#include "platform/CodePage.h"
#include "support/ScopedCodePage.h"

namespace {

TEST(ColumnDefinition, MainDialogDefinitionsGiveSixColumnsWithLeadingBlanks)
{
    // Blanks stay in a title but are skipped before a width: " Physics, 50;" gives {" Physics",
    // 50}. The closing ';' adds no seventh, empty column.
    const std::vector<ColumnDefinition> expected = {{"Map Name", 100}, {" Physics", 50}, {" Game Type", 100},
                                                    {" Mode", 70},     {" Route", 50},   {" Time", 60}};
    EXPECT_EQ(ParseColumnDefinitions("Map Name,100; Physics, 50; Game Type, 100; Mode, 70; Route, 50; Time, 60;"),
              expected);
}

struct DefinitionCase {
    const char* definitions;
    std::vector<ColumnDefinition> columns;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DefinitionCase.
void PrintTo(const DefinitionCase& c, std::ostream* os)
{
    *os << '"' << c.definitions << '"';
}

class ColumnDefinitionCases : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(ColumnDefinitionCases, ParsesAsTheGrammarSays)
{
    const ScopedCodePage singleByte(CodePage::Kind::SingleByte);
    EXPECT_EQ(ParseColumnDefinitions(GetParam().definitions), GetParam().columns) << GetParam().definitions;
}

// A title runs to the next ',' and the width text from there to the next ';', of which only the
// leading number counts. In "A,1;;B,2;" the second title starts right after the first ';' and so
// becomes ";B".
INSTANTIATE_TEST_SUITE_P(
    Grammar, ColumnDefinitionCases,
    ::testing::Values(DefinitionCase{"", {}},                        //
                      DefinitionCase{"A,10 B,20;", {{"A", 10}}},     // a missing ';' swallows the next entry
                      DefinitionCase{"A,10;B", {{"A", 10}}},         // a tail without ',' is ignored
                      DefinitionCase{"A,x;", {{"A", 0}}},            // no digits give 0
                      DefinitionCase{"A;B,10;", {{"A;B", 10}}},      // ';' may sit in a title
                      DefinitionCase{"A,", {{"A", 0}}},              // ',' as the last character
                      DefinitionCase{"A,25", {{"A", 25}}},           // width runs to the end
                      DefinitionCase{",7;,8;", {{"", 7}, {"", 8}}},  // empty titles
                      DefinitionCase{"A, \t-12px;B,+3;", {{"A", -12}, {"B", 3}}},  // atoi: blanks, sign, digits
                      DefinitionCase{"A,1;;B,2;", {{"A", 1}, {";B", 2}}},          //
                      DefinitionCase{"A,99999999999;", {{"A", 2147483647}}}));     // saturates instead of overflowing

TEST(ColumnDefinition, SecondByteOfADoubleByteCharacterIsNoSeparator)
{
    const std::string definitions = "A\x81,B,10;C\x81;D,5;";
    {
        const ScopedCodePage shiftJis(CodePage::Kind::ShiftJis);
        // In Shift-JIS 0x81 is a lead byte and takes the next byte with it, so the first ','
        // belongs to the title and the second one ends it.
        const std::vector<ColumnDefinition> expected = {{"A\x81,B", 10}, {"C\x81;D", 5}};
        EXPECT_EQ(ParseColumnDefinitions(definitions), expected);
    }
    {
        const ScopedCodePage singleByte(CodePage::Kind::SingleByte);
        // Here the first ',' ends the title, and the width text "B,10" has no leading digits,
        // hence 0. The second entry is the same in both code pages, as a ';' ahead of the ',' is
        // part of the title anyway.
        const std::vector<ColumnDefinition> expected = {{"A\x81", 0}, {"C\x81;D", 5}};
        EXPECT_EQ(ParseColumnDefinitions(definitions), expected);
    }
}

}  // namespace
