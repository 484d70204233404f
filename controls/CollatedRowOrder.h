#pragma once
// The sort a column click runs: the row comparison over the rows' private copies, with the locale's
// collation (QCollator) standing in for the platform's case-sensitive, locale-aware text comparison.

#include <vector>

#include "controls/ListRowData.h"

// The row indices in sorted order; a null row reads as a row of empty texts. Each text is decoded from the
// system's 8-bit encoding once per sort.
[[nodiscard]] std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column,
                                                bool ascending);
