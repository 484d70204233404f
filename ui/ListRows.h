#pragma once
// The scan's rows as the records list takes them: each row's texts, moved, and its file index, counted on from the
// rows the list already holds.

#include <vector>

#include "catalogue/RecordRow.h"
#include "controls/ListRowData.h"

[[nodiscard]] std::vector<ListRowData> ListRowsOf(std::vector<RecordTexts>& rows, int firstFileIndex);
