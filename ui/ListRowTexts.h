#pragma once
// What both records windows read from their list and how they delete its selected rows, whichever toolkit draws it.

#include <cstddef>
#include <vector>

#include "outputs/RowTexts.h"

template <class List>
[[nodiscard]] RowTexts RowTextsOf(const List& list, int row)
{
    RowTexts texts;
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = list.GetRowText(row, static_cast<int>(column));
    return texts;
}

template <class List>
[[nodiscard]] std::vector<RowTexts> AllRowTexts(const List& list)
{
    std::vector<RowTexts> rows;
    for (int row = 0; row < list.GetRowCount(); ++row) rows.push_back(RowTextsOf(list, row));
    return rows;
}

template <class List>
[[nodiscard]] std::vector<RowTexts> SelectedRowTexts(const List& list)
{
    std::vector<RowTexts> rows;
    for (int row = list.GetNextSelectedRow(-1); row >= 0; row = list.GetNextSelectedRow(row))
        rows.push_back(RowTextsOf(list, row));
    return rows;
}

// Removes the selected rows whose files `deleteFileOf(row)` deleted; stops at the first it could not.
template <class List, class DeleteFileOf>
void DeleteSelectedRows(List& list, DeleteFileOf deleteFileOf)
{
    int row = list.GetNextSelectedRow(-1);
    while (row >= 0) {
        // Found before the row goes: every later row then moves up one place.
        const int next = list.GetNextSelectedRow(row);
        if (!deleteFileOf(row))
            return;
        list.DeleteRow(row);
        row = next < 0 ? -1 : next - 1;
    }
}
