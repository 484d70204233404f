#pragma once
// The row comparison of the sortable list: numbers, dates (DD/MM/YYYY) or texts, the kind chosen by the
// first text alone, so a column that mixes kinds has no consistent order. The platform's locale-aware text
// comparison is passed in as `collate`, a callable int(const SortText&, const SortText&) of which only the sign
// counts, so that this stays free of the platform. What the rule needs of a text is read once into a SortText, so
// a sort prepares each row once and compares without re-reading.

#include <array>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ListRowData.h"
#include "controls/MergeSort.h"

// True when every byte is an ASCII digit; the empty text counts as all digits.
[[nodiscard]] bool IsAllDigits(std::string_view text);
// True for exactly 10 bytes shaped DD/MM/YYYY with ASCII digits.
[[nodiscard]] bool IsDateText(std::string_view text);
// -1, 0 or 1 by the Atoi values of both texts, whatever they hold.
[[nodiscard]] int CompareNumberTexts(std::string_view a, std::string_view b);
// -1, 0 or 1 by year, month, then day, read at the date's places in both texts; a place beyond a text's end
// reads as 0.
[[nodiscard]] int CompareDateTexts(std::string_view a, std::string_view b);

// The row's text in `column`; the empty text for a row lacking that column, or for no row at all.
[[nodiscard]] inline std::string_view ColumnText(const ListRowData* row, int column)
{
    if (row == nullptr || column < 0 || static_cast<std::size_t>(column) >= row->texts.size())
        return {};
    return row->texts[static_cast<std::size_t>(column)];
}

enum class TextKind { Number, Date, Text };

// How the rule reads a text when it comes first: all digits (the empty text too) a number, DD/MM/YYYY a date, else
// a text.
[[nodiscard]] TextKind KindOf(std::string_view text);
// KindOf(text) == TextKind::Text, at once for a text that starts with no digit (neither a number nor a date does).
[[nodiscard]] inline bool IsTextKind(std::string_view text)
{
    return (!text.empty() && (text.front() < '0' || text.front() > '9')) || KindOf(text) == TextKind::Text;
}

// One text as the comparison reads it: its kind, and its value as a number and as a date whatever its kind (the
// first text's kind decides how both are read). `row` tells a prepared collation which row the text is from.
struct SortText {
    std::string_view text;
    std::size_t row = 0;
    TextKind kind = TextKind::Text;
    int number = 0;
    std::array<int, 3> date{};  // year, month, day
};

[[nodiscard]] SortText PrepareSortText(std::string_view text, std::size_t row);

// -1, 0 or 1 by the kind of `first`.
[[nodiscard]] int CompareNumbers(const SortText& first, const SortText& second);
[[nodiscard]] int CompareDates(const SortText& first, const SortText& second);

// The rule itself, on prepared texts in the order they are compared.
template <class Collate>
[[nodiscard]] int CompareSortTexts(const SortText& first, const SortText& second, const Collate& collate)
{
    switch (first.kind) {
        case TextKind::Number:
            return CompareNumbers(first, second);
        case TextKind::Date:
            return CompareDates(first, second);
        case TextKind::Text:
            break;
    }
    return collate(first, second);
}

// Compares the texts of two rows in `column`, swapped when descending; a row lacking that column reads as
// the empty text.
template <class Collate>
[[nodiscard]] int CompareRows(const ListRowData& a, const ListRowData& b, int column, bool ascending,
                              const Collate& collate)
{
    const SortText textA = PrepareSortText(ColumnText(&a, column), 0);
    const SortText textB = PrepareSortText(ColumnText(&b, column), 1);
    return ascending ? CompareSortTexts(textA, textB, collate) : CompareSortTexts(textB, textA, collate);
}

// The sort-column texts of all rows, prepared once; a null row reads as a row of empty texts.
[[nodiscard]] std::vector<SortText> PrepareColumn(const std::vector<const ListRowData*>& rows, int column);

// The row indices in the order CompareRows gives, each row prepared once; rows that compare equal keep their
// order. It finishes and keeps every row exactly once whatever the column holds.
template <class Collate>
[[nodiscard]] std::vector<int> SortRowOrder(const std::vector<SortText>& texts, bool ascending, const Collate& collate)
{
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    MergeSort(order, [&](int x, int y) {
        const SortText& a = texts[static_cast<std::size_t>(x)];
        const SortText& b = texts[static_cast<std::size_t>(y)];
        return (ascending ? CompareSortTexts(a, b, collate) : CompareSortTexts(b, a, collate)) < 0;
    });
    return order;
}

// A collation of plain texts, int(std::string_view, std::string_view), as the rule takes it.
template <class TextCollate>
[[nodiscard]] auto CollateTexts(TextCollate textCollate)
{
    return [textCollate](const SortText& a, const SortText& b) { return textCollate(a.text, b.text); };
}
