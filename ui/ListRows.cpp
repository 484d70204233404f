/*
 * Moves each string out, so the caller's rows keep their number but hold unspecified texts
 * afterwards; starting at 5, three rows get indexes 5, 6 and 7.
 */
#include "ui/ListRows.h"

#include <iterator>

std::vector<ListRowData> ListRowsOf(std::vector<RecordTexts>& rows, int firstFileIndex)
{
    std::vector<ListRowData> listRows;
    listRows.reserve(rows.size());
    int fileIndex = firstFileIndex;
    for (RecordTexts& texts : rows) {
        listRows.push_back(ListRowData{
            std::vector<std::string>(std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())),
            fileIndex++});
    }
    return listRows;
}
