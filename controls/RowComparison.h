#pragma once
// The row comparison of the sortable list: numbers, dates (DD/MM/YYYY) or texts, the kind chosen by the
// first text alone, so a column that mixes kinds has no consistent order. The platform's locale-aware text
// comparison is passed in as `collate`, any callable int(const std::string&, const std::string&) of which only
// the sign counts, so that this stays free of the platform.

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
[[nodiscard]] const std::string& ColumnText(const ListRowData* row, int column);

// Compares the texts of two rows in `column`, swapped when descending; a row lacking that column reads as
// the empty text.
template <class Collate>
[[nodiscard]] int CompareRows(const ListRowData& a, const ListRowData& b, int column, bool ascending,
                              const Collate& collate)
{
    const std::string& first = ColumnText(ascending ? &a : &b, column);
    const std::string& second = ColumnText(ascending ? &b : &a, column);
    if (IsAllDigits(first))
        return CompareNumberTexts(first, second);
    if (IsDateText(first))
        return CompareDateTexts(first, second);
    return collate(first, second);
}

// The row indices in the order CompareRows gives; rows that compare equal keep their order, and a null row reads
// as a row of empty texts. It finishes and keeps every row exactly once whatever the column holds.
template <class Collate>
[[nodiscard]] std::vector<int> SortRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending,
                                            const Collate& collate)
{
    static const ListRowData kNoData;
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    MergeSort(order, [&](int x, int y) {
        const ListRowData* a = rows[static_cast<std::size_t>(x)];
        const ListRowData* b = rows[static_cast<std::size_t>(y)];
        return CompareRows(a ? *a : kNoData, b ? *b : kNoData, column, ascending, collate) < 0;
    });
    return order;
}
