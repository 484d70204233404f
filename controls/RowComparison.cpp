#include "controls/RowComparison.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/Atoi.h"

namespace {

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kYearPos = 6;
constexpr std::size_t kYearLength = 4;
constexpr std::size_t kMonthPos = 3;
constexpr std::size_t kDayPos = 0;
constexpr std::size_t kDayMonthLength = 2;

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

int Sign(int x, int y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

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

using DatePieces = std::array<int, 3>;

// Year, month and day, in the order they decide.
DatePieces ReadDatePieces(std::string_view text)
{
    return {DatePiece(text, kYearPos, kYearLength), DatePiece(text, kMonthPos, kDayMonthLength),
            DatePiece(text, kDayPos, kDayMonthLength)};
}

int CompareDates(const DatePieces& a, const DatePieces& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int result = Sign(a[i], b[i]);
        if (result != 0)
            return result;
    }
    return 0;
}

enum class TextKind { Number, Date, Text };

TextKind KindOf(std::string_view text)
{
    if (IsAllDigits(text))
        return TextKind::Number;
    return IsDateText(text) ? TextKind::Date : TextKind::Text;
}

// What a row's text gives in each kind of comparison, on either side of it; the number and date are read
// only when some row's text is of that kind.
struct SortItem {
    TextKind kind = TextKind::Text;
    int number = 0;
    DatePieces date{};
};

int CompareTexts(const std::string& a, const std::string& b, const TextCollation& collate)
{
    switch (KindOf(a)) {
        case TextKind::Number:
            return CompareNumberTexts(a, b);
        case TextKind::Date:
            return CompareDateTexts(a, b);
        case TextKind::Text:
            break;
    }
    return collate(a, b);
}

}  // namespace

bool IsAllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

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

int CompareNumberTexts(std::string_view a, std::string_view b)
{
    return Sign(Atoi(a), Atoi(b));
}

int CompareDateTexts(std::string_view a, std::string_view b)
{
    return CompareDates(ReadDatePieces(a), ReadDatePieces(b));
}

int CompareRows(const ListRowData& a, const ListRowData& b, int column, bool ascending, const TextCollation& collate)
{
    const std::string& textA = ColumnText(a, column);
    const std::string& textB = ColumnText(b, column);
    return ascending ? CompareTexts(textA, textB, collate) : CompareTexts(textB, textA, collate);
}

std::vector<int> SortedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending,
                                const RowTextCollation& collate)
{
    static const ListRowData kNoData;
    auto text = [&](std::size_t row) -> const std::string& {
        return ColumnText(rows[row] ? *rows[row] : kNoData, column);
    };
    std::vector<SortItem> items(rows.size());
    bool anyNumber = false;
    bool anyDate = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        items[row].kind = KindOf(text(row));
        anyNumber = anyNumber || items[row].kind == TextKind::Number;
        anyDate = anyDate || items[row].kind == TextKind::Date;
    }
    for (std::size_t row = 0; row < rows.size() && (anyNumber || anyDate); ++row) {
        if (anyNumber)
            items[row].number = Atoi(text(row));
        if (anyDate)
            items[row].date = ReadDatePieces(text(row));
    }

    auto compare = [&](std::size_t a, std::size_t b) {
        const SortItem& first = items[a];
        const SortItem& second = items[b];
        switch (first.kind) {
            case TextKind::Number:
                return Sign(first.number, second.number);
            case TextKind::Date:
                return CompareDates(first.date, second.date);
            case TextKind::Text:
                break;
        }
        return collate(a, b);
    };
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort may run past the range when the comparison is inconsistent; the merge sort cannot.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const auto a = static_cast<std::size_t>(x);
        const auto b = static_cast<std::size_t>(y);
        return (ascending ? compare(a, b) : compare(b, a)) < 0;
    });
    return order;
}
