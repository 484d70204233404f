/*
 * Decides how two cell texts compare as numbers or dates, and prepares texts so that a sort need
 * not parse them again. KindOf classifies a text; PrepareSortText and PrepareColumn store that
 * kind beside the parsed values, which CompareNumbers and CompareDates then read. The functions
 * that take plain texts parse on each call but end in the same Sign and CompareDatePieces, so both
 * routes order alike.
 */
#include "controls/RowComparison.h"

#include <algorithm>
#include <array>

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
    // Compared rather than subtracted, because x - y can overflow for values far apart.
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The piece of a date text at `pos`, empty where the text is too short.
int DatePiece(std::string_view text, std::size_t pos, std::size_t length)
{
    // The test keeps substr from throwing when pos lies beyond the end; a piece cut short by the
    // end is still read.
    return pos < text.size() ? Atoi(text.substr(pos, length)) : 0;
}

using DatePieces = std::array<int, 3>;

// Year, month and day, in the order they decide.
DatePieces ReadDatePieces(std::string_view text)
{
    // The year comes first so that the first difference decides: 31/12/2023 gives {2023, 12, 31},
    // which sorts before {2024, 2, 1} from 01/02/2024.
    return {DatePiece(text, kYearPos, kYearLength), DatePiece(text, kMonthPos, kDayMonthLength),
            DatePiece(text, kDayPos, kDayMonthLength)};
}

int CompareDatePieces(const DatePieces& a, const DatePieces& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int result = Sign(a[i], b[i]);
        if (result != 0)
            return result;
    }
    return 0;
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
        // Places 2 and 5 hold the slashes. Only the shape is checked, so 99/99/0000 passes as a
        // date too.
        const bool separator = i == 2 || i == 5;
        if (separator ? text[i] != '/' : !IsAsciiDigit(text[i]))
            return false;
    }
    return true;
}

TextKind KindOf(std::string_view text)
{
    // Asked first, so the empty text becomes a number here and never reaches the date test.
    if (IsAllDigits(text))
        return TextKind::Number;
    return IsDateText(text) ? TextKind::Date : TextKind::Text;
}

int CompareNumberTexts(std::string_view a, std::string_view b)
{
    return Sign(Atoi(a), Atoi(b));
}

int CompareDateTexts(std::string_view a, std::string_view b)
{
    return CompareDatePieces(ReadDatePieces(a), ReadDatePieces(b));
}

SortText PrepareSortText(std::string_view text, std::size_t row)
{
    SortText prepared;
    prepared.text = text;
    prepared.row = row;
    prepared.kind = KindOf(text);
    prepared.number = Atoi(text);
    // Number and date are both filled in whatever the kind, since this text may come second to one
    // of another kind.
    prepared.date = ReadDatePieces(text);
    return prepared;
}

int CompareNumbers(const SortText& first, const SortText& second)
{
    return Sign(first.number, second.number);
}

int CompareDates(const SortText& first, const SortText& second)
{
    return CompareDatePieces(first.date, second.date);
}

std::vector<SortText> PrepareColumn(const std::vector<const ListRowData*>& rows, int column)
{
    std::vector<SortText> texts(rows.size());
    bool anyNumber = false;
    bool anyDate = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SortText& prepared = texts[row];
        // The view points into the row's own string, so the rows must stay alive and unchanged
        // while the result is in use.
        prepared.text = ColumnText(rows[row], column);
        prepared.row = row;
        prepared.kind = KindOf(prepared.text);
        anyNumber = anyNumber || prepared.kind == TextKind::Number;
        anyDate = anyDate || prepared.kind == TextKind::Date;
    }
    // A text's number and date are read only when some text is of that kind, as only then are they compared.
    for (SortText& prepared : texts) {
        // If no text is a number, none can come first as one, so the zeros left in `number` are
        // never compared.
        if (anyNumber)
            prepared.number = Atoi(prepared.text);
        if (anyDate)
            prepared.date = ReadDatePieces(prepared.text);
    }
    return texts;
}
