#pragma once
// The sort a column click runs: the row comparison over the rows' private copies, with the locale's
// collation (QCollator) standing in for the platform's case-sensitive, locale-aware text comparison.

#include <vector>

#include "controls/ListRowData.h"

// The row indices in sorted order; a null row reads as a row of empty texts. Collation keys are made at
// most once per row and only for rows that a text comparison meets.
[[nodiscard]] std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column,
                                                bool ascending);
