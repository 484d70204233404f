#pragma once
// The row comparison of the sortable list: numbers, dates (DD/MM/YYYY) or texts, the kind chosen by the
// first text alone, so a column that mixes kinds has no consistent order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ListRowData.h"

// The platform's locale-aware text comparison; only the sign of the result counts.
using TextCollation = std::function<int(const std::string& a, const std::string& b)>;
// The same comparison of the sort-column texts of two rows, named by their indices in the rows being sorted,
// so that a caller can prepare each row's text once per sort.
using RowTextCollation = std::function<int(std::size_t rowA, std::size_t rowB)>;

// True when every byte is an ASCII digit; the empty text counts as all digits.
[[nodiscard]] bool IsAllDigits(std::string_view text);
// True for exactly 10 bytes shaped DD/MM/YYYY with ASCII digits.
[[nodiscard]] bool IsDateText(std::string_view text);
// -1, 0 or 1 by the Atoi values of both texts, whatever they hold.
[[nodiscard]] int CompareNumberTexts(std::string_view a, std::string_view b);
// -1, 0 or 1 by year, month, then day, read at the date's places in both texts; a place beyond a text's end
// reads as 0.
[[nodiscard]] int CompareDateTexts(std::string_view a, std::string_view b);

// Compares the texts of two rows in `column`, swapped when descending; a row lacking that column reads as
// the empty text.
[[nodiscard]] int CompareRows(const ListRowData& a, const ListRowData& b, int column, bool ascending,
                              const TextCollation& collate);

// The row indices in the order CompareRows gives, each row's number and date pieces read once. A merge sort,
// so it finishes and keeps every row exactly once even when the comparison is not a consistent order; rows
// that compare equal keep their order. A null row reads as a row of empty texts.
[[nodiscard]] std::vector<int> SortedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending,
                                              const RowTextCollation& collate);
