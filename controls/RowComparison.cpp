#include "controls/RowComparison.h"

#include <algorithm>
#include <numeric>

#include "controls/Atoi.h"

namespace {

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kYearPos = 6;
constexpr std::size_t kYearLength = 4;
constexpr std::size_t kMonthPos = 3;
constexpr std::size_t kDayPos = 0;
constexpr std::size_t kDayMonthLength = 2;

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int Sign(int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); }

// The piece of a date text at `pos`, empty where the text is too short.
int DatePiece(std::string_view text, std::size_t pos, std::size_t length)
{
    return pos < text.size() ? Atoi(text.substr(pos, length)) : 0;
}

const std::string& ColumnText(const ListRowData& row, int column)
{
    static const std::string kEmpty;
    if (column < 0 || static_cast<std::size_t>(column) >= row.texts.size())
        return kEmpty;
    return row.texts[static_cast<std::size_t>(column)];
}

int CompareTexts(const std::string& a, const std::string& b, const TextCollation& collate)
{
    if (IsAllDigits(a))
        return CompareNumberTexts(a, b);
    if (IsDateText(a))
        return CompareDateTexts(a, b);
    return collate(a, b);
}

}  // namespace

bool IsAllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsAsciiDigit); }

bool IsDateText(std::string_view text)
{
    if (text.size() != kDateLength)
        return false;
    for (std::size_t i = 0; i < kDateLength; ++i) {
        const bool separator = i == 2 || i == 5;
        if (separator ? text[i] != '/' : !IsAsciiDigit(text[i]))
            return false;
    }
    return true;
}

int CompareNumberTexts(std::string_view a, std::string_view b) { return Sign(Atoi(a), Atoi(b)); }

int CompareDateTexts(std::string_view a, std::string_view b)
{
    const std::size_t places[][2] = {{kYearPos, kYearLength}, {kMonthPos, kDayMonthLength}, {kDayPos, kDayMonthLength}};
    for (const auto& place : places) {
        const int result = Sign(DatePiece(a, place[0], place[1]), DatePiece(b, place[0], place[1]));
        if (result != 0)
            return result;
    }
    return 0;
}

int CompareRows(const ListRowData& a, const ListRowData& b, int column, bool ascending, const TextCollation& collate)
{
    const std::string& textA = ColumnText(a, column);
    const std::string& textB = ColumnText(b, column);
    return ascending ? CompareTexts(textA, textB, collate) : CompareTexts(textB, textA, collate);
}

std::vector<int> SortedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending,
                                const TextCollation& collate)
{
    static const ListRowData kNoData;
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    auto data = [&rows](int index) -> const ListRowData& {
        const ListRowData* row = rows[static_cast<std::size_t>(index)];
        return row ? *row : kNoData;
    };
    // std::sort may run past the range when the comparison is inconsistent; the merge sort cannot.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return CompareRows(data(x), data(y), column, ascending, collate) < 0;
    });
    return order;
}
