/*
 * Checks how list rows are ordered by one column, from the single comparisons up to the sort.
 * CompareRows treats two texts as numbers, dates or plain text, judging by the first one alone,
 * and compares descending by swapping the two. SortRowOrder applies the same rule to a column made
 * by PrepareColumn and returns row positions, not rows. A column of mixed kinds therefore has no
 * consistent order, and the sort is only required to end with every row present once. Plain texts
 * go through a collation that the caller passes in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

#include "controls/RowComparison.h"

namespace {

// Byte order stands in for the platform's collation; the tests only need a consistent text order.
const auto ByteOrder = CollateTexts([](std::string_view a, std::string_view b) { return a.compare(b); });

// A collation may return any magnitude, so results that can come from one are reduced to their
// sign before they are compared.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST(RowComparison, AllDigitsMeansAsciiDigitsOnly)
{
    // The empty text counts as all digits, which is why a blank cell is later compared as the
    // number 0.
    const struct {
        const char* text;
        bool allDigits;
    } cases[] = {{"", true},    {"0", true},    {"0123456789", true}, {"12a", false}, {" 1", false},
                 {"-1", false}, {"1.5", false}, {"\xB2", false},      {"٣", false}};
    for (const auto& c : cases) EXPECT_EQ(IsAllDigits(c.text), c.allDigits) << '"' << c.text << '"';
}

TEST(RowComparison, DateTextIsExactlyDDSlashMMSlashYYYY)
{
    // Only the shape counts, not the calendar: 99/99/9999 is accepted, while a single trailing
    // blank is enough to refuse a text.
    const struct {
        const char* text;
        bool date;
    } cases[] = {{"05/03/2004", true},  {"99/99/9999", true},   {"5/03/2004", false},    {"05/03/20045", false},
                 {"05-03-2004", false}, {"05/03/200a", false},  {"a5/03/2004", false},   {"05/0/32004", false},
                 {"", false},           {"05/03/2004 ", false}, {"0\xB3/03/2004", false}};
    for (const auto& c : cases) EXPECT_EQ(IsDateText(c.text), c.date) << '"' << c.text << '"';
}

TEST(RowComparison, NumberTextsCompareByAtoiWhateverTheSecondHolds)
{
    // Texts without a leading number read as 0, so "5" is above "None" and "0" equals it. "12ab"
    // reads as 12.
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {{"9", "12", -1},   {"12", "9", 1},   {"", "3", -1},   {"5", "None", 1}, {"0", "None", 0},
                 {"12", "12ab", 0}, {"100", "10", 1}, {"007", "7", 0}, {"1", "-4", 1},   {"", "", 0}};
    for (const auto& c : cases) EXPECT_EQ(CompareNumberTexts(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST(RowComparison, DateTextsCompareByYearThenMonthThenDay)
{
    // The first text is a full date, but the second may be anything. Parts that are missing or not
    // numeric count as 0, so "00/00/0000" equals the empty text and "xx/03/2004" has day 0. Text
    // after the year is ignored. 05/03/2004 comes after 28/02/2004 because the month is compared
    // before the day.
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {{"05/03/2004", "28/02/2004", 1}, {"28/02/2004", "05/03/2004", -1},
                 {"01/01/2005", "31/12/2004", 1}, {"04/03/2004", "05/03/2004", -1},
                 {"05/03/2004", "05/03/2004", 0}, {"05/03/2004", "05/03", 1},
                 {"05/03/2004", "", 1},           {"00/00/0000", "", 0},
                 {"05/03/2004", "xx/03/2004", 1}, {"05/03/2004", "05/03/2004 and more", 0}};
    for (const auto& c : cases) EXPECT_EQ(CompareDateTexts(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

ListRowData Row(std::vector<std::string> texts, int fileIndex = 0)
{
    return ListRowData{std::move(texts), fileIndex};
}

struct CompareCase {
    const char* a;
    const char* b;
    int ascending;  // sign of CompareRows(a, b) when ascending
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << '"' << c.a << "\" vs \"" << c.b << '"';
}

class CompareRowsCases : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareRowsCases, KindChosenByTheFirstTextAndDirectionSwapsTheTexts)
{
    // Column 0 holds "x" and "y", which would give -1 for every case, so reading the wrong column
    // fails wherever 1 is expected.
    const ListRowData a = Row({"x", GetParam().a});
    const ListRowData b = Row({"y", GetParam().b});
    EXPECT_EQ(Sign(CompareRows(a, b, 1, true, ByteOrder)), GetParam().ascending);
    // Descending compares (b, a): the kind then follows b's text, so it is not simply the negation.
    EXPECT_EQ(Sign(CompareRows(a, b, 1, false, ByteOrder)), Sign(CompareRows(b, a, 1, true, ByteOrder)));
}

// The last two cases show the inconsistency: "5" against "None" compares 5 with 0, while "None"
// against "5" compares the bytes 'N' and '5'. Each text is greater when it comes first.
INSTANTIATE_TEST_SUITE_P(Examples, CompareRowsCases,
                         ::testing::Values(CompareCase{"9", "12", -1},                   // numbers
                                           CompareCase{"", "3", -1},                     // empty is number 0
                                           CompareCase{"0:59.999", "1:02.300", -1},      // text
                                           CompareCase{"10:00.000", "9:59.999", -1},     // text, not duration
                                           CompareCase{"1:02.300", "CRC error", -1},     // digits before letters
                                           CompareCase{"28/02/2004", "05/03/2004", -1},  // date
                                           CompareCase{"5", "None", 1},                  // number kind by a
                                           CompareCase{"None", "5", 1}));                // text kind by a

TEST(RowComparison, CollationDecidesTextsAndOnlyItsSignCounts)
{
    int calls = 0;
    // Turns the byte order round and scales it, so a caller that expects exactly -1 or 1 would
    // fail. The counter shows which comparisons get as far as the collation.
    const auto reversed = [&calls](const SortText& a, const SortText& b) {
        ++calls;
        return -1000 * ByteOrder(a, b);
    };
    const ListRowData a = Row({"alpha"});
    const ListRowData b = Row({"beta"});
    EXPECT_GT(CompareRows(a, b, 0, true, reversed), 0);
    EXPECT_LT(CompareRows(a, b, 0, false, reversed), 0);
    EXPECT_EQ(calls, 2);
    // "12" makes this a number comparison, and "beta" reads as 0, hence 1 with no further call.
    EXPECT_EQ(CompareRows(Row({"12"}), b, 0, true, reversed), 1);
    EXPECT_EQ(calls, 2) << "a number text must not reach the collation";
}

TEST(RowComparison, MissingColumnReadsAsEmptyText)
{
    // The first row has no column 1 and reads as empty, which is number 0 against 7. In the next
    // line the column -1 is missing from both rows, so they are equal.
    EXPECT_EQ(CompareRows(Row({"a"}), Row({"b", "7"}), 1, true, ByteOrder), -1);
    EXPECT_EQ(CompareRows(Row({"a"}), Row({"b"}), -1, true, ByteOrder), 0);
}

// The pointers refer to elements of the given vector, which must outlive them and must not grow
// meanwhile.
std::vector<const ListRowData*> Pointers(const std::vector<ListRowData>& rows)
{
    std::vector<const ListRowData*> pointers;
    for (const ListRowData& row : rows) pointers.push_back(&row);
    return pointers;
}

// Reads column 0 only, so it suits rows that were sorted by that column.
std::vector<std::string> ColumnInOrder(const std::vector<ListRowData>& rows, const std::vector<int>& order)
{
    std::vector<std::string> texts;
    for (int index : order) texts.push_back(rows[static_cast<std::size_t>(index)].texts[0]);
    return texts;
}

TEST(SortRowOrder, SortsEachKindBothWays)
{
    const struct {
        std::vector<std::string> column;
        std::vector<std::string> ascending;
    } cases[] = {
        {{"100", "9", "10", ""}, {"", "9", "10", "100"}},
        {{"9:59.999", "10:00.000", "0:59.999"}, {"0:59.999", "10:00.000", "9:59.999"}},
        {{"05/03/2004", "28/02/2004", "01/01/2003"}, {"01/01/2003", "28/02/2004", "05/03/2004"}},
    };
    for (const auto& c : cases) {
        std::vector<ListRowData> rows;
        for (const std::string& text : c.column) rows.push_back(Row({text}));
        EXPECT_EQ(ColumnInOrder(rows, SortRowOrder(PrepareColumn(Pointers(rows), 0), true, ByteOrder)), c.ascending);
        // Reversing is right here only because each column holds one kind of text and no equal
        // values; equal rows are not reversed, as the next test shows.
        std::vector<std::string> descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(ColumnInOrder(rows, SortRowOrder(PrepareColumn(Pointers(rows), 0), false, ByteOrder)), descending);
    }
}

TEST(SortRowOrder, EqualRowsKeepTheirOrder)
{
    const std::vector<ListRowData> rows = {Row({"b"}, 0), Row({"a"}, 1), Row({"b"}, 2), Row({"a"}, 3)};
    EXPECT_EQ(SortRowOrder(PrepareColumn(Pointers(rows), 0), true, ByteOrder), (std::vector<int>{1, 3, 0, 2}));
    // Descending puts the "b" rows first but keeps 0 ahead of 2 and 1 ahead of 3. A reversed
    // ascending result would be {2, 0, 3, 1}.
    EXPECT_EQ(SortRowOrder(PrepareColumn(Pointers(rows), 0), false, ByteOrder), (std::vector<int>{0, 2, 1, 3}));
}

TEST(SortRowOrder, NullRowsAndShortRowsReadAsEmpty)
{
    const ListRowData five = Row({"x", "5"});
    const ListRowData shortRow = Row({"y"});
    const std::vector<const ListRowData*> rows = {&five, nullptr, &shortRow};
    const auto never = [](const SortText&, const SortText&) -> int {
        ADD_FAILURE() << "number texts must not be collated";
        return 0;
    };
    // The null row and the short row both read as empty, so they tie at 0 and keep their order
    // ahead of the 5. The numbers are positions in the pointer list; a null row has no file index
    // to give.
    EXPECT_EQ(SortRowOrder(PrepareColumn(rows, 1), true, never), (std::vector<int>{1, 2, 0}));
}

// The sort's own comparison of prepared texts against the rule on the rows: descending is the rule made as (b, a),
// which on texts of mixed kinds is not the ascending result negated.
TEST(SortRowOrder, EachDirectionOfAMixedPairFollowsTheRule)
{
    // With "None" and "5" neither direction swaps the rows, whichever comes first, because each
    // text is greater when it is the first one compared.
    const std::pair<const char*, const char*> pairs[] = {
        {"None", "5"},          {"5", "None"},        {"", "None"},         {"None", ""}, {"05/03/2004", "None"},
        {"None", "05/03/2004"}, {"12", "05/03/2004"}, {"05/03/2004", "12"}, {"9", "12"},  {"None", "None"}};
    for (const auto& [first, second] : pairs) {
        const std::vector<ListRowData> rows = {Row({first}), Row({second})};
        for (const bool ascending : {true, false}) {
            // The stable sort puts the second row first only when the rule says it comes before the first.
            const std::vector<int> expected = CompareRows(rows[1], rows[0], 0, ascending, ByteOrder) < 0
                                                  ? std::vector<int>{1, 0}
                                                  : std::vector<int>{0, 1};
            EXPECT_EQ(SortRowOrder(PrepareColumn(Pointers(rows), 0), ascending, ByteOrder), expected)
                << '"' << first << "\", \"" << second << (ascending ? "\" ascending" : "\" descending");
        }
    }
}

// On a consistent order the merge sort gives exactly what a stable sort gives, for every size up to a few
// merge widths, with many equal keys so that stability shows.
TEST(MergeSort, MatchesAStableSortOnConsistentOrders)
{
    // The fixed seed gives the same keys on every run and platform. The remainder is used because
    // the library's distributions may differ between implementations.
    std::mt19937 random(7);
    for (std::size_t size = 0; size <= 70; ++size) {
        std::vector<int> keys(size);
        // With five possible keys, any size above 5 must contain equal ones.
        for (int& key : keys) key = static_cast<int>(random() % 5);
        std::vector<int> expected(size);
        std::iota(expected.begin(), expected.end(), 0);
        // Both sorts start from 0, 1, 2 and so on and move positions rather than keys, so equal
        // keys remain distinguishable and a lost tie order shows.
        std::vector<int> order = expected;
        const auto byKey = [&keys](int a, int b) {
            return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
        };
        std::stable_sort(expected.begin(), expected.end(), byKey);
        MergeSort(order, byKey);
        EXPECT_EQ(order, expected) << "size " << size;
    }
}

// "None" and digit texts compare differently by which comes first; the sort must still finish inside the
// rows and keep each exactly once. The rows live apart on the heap so that a sanitizer sees any stray read.
TEST(SortRowOrder, InconsistentColumnOf1025RowsKeepsEveryRowOnce)
{
    // One more than 1024, so the rows do not divide evenly into runs of a power of two.
    constexpr int kRows = 1025;
    std::mt19937 random(1025);
    // Owns the rows while the list below holds plain pointers to them. Growing this vector moves
    // the owners but not the rows, so the pointers stay valid.
    std::vector<std::unique_ptr<ListRowData>> owned;
    std::vector<const ListRowData*> rows;
    for (int i = 0; i < kRows; ++i) {
        // About half the rows are "None" and the rest are numbers from 0 to 49, so many neighbours
        // are of mixed kind and many are equal.
        const std::string text = random() % 2 ? "None" : std::to_string(random() % 50);
        owned.push_back(std::make_unique<ListRowData>(Row({text}, i)));
        rows.push_back(owned.back().get());
    }
    for (bool ascending : {true, false}) {
        std::vector<int> order = SortRowOrder(PrepareColumn(rows, 0), ascending, ByteOrder);
        // Must come before the loop below, which indexes by the expected size.
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kRows));
        // The order itself is not checked, since an inconsistent comparison defines none. Once
        // sorted, the positions must read 0 to 1024, so a lost, repeated or foreign one shows up
        // as a mismatch.
        std::sort(order.begin(), order.end());
        for (int i = 0; i < kRows; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

}  // namespace
