#pragma once
// What the tests of both lists, Qt's and Win32's, fill a list with and how they read it back.

#include <string>
#include <vector>

#include "controls/ListRowData.h"

// The main dialog's column definitions.
inline constexpr const char* kListSpec = "Map Name,100; Physics, 50; Game Type, 100; Mode, 70; Route, 50; Time, 60;";

// Five rows of the six columns with file indices 0 to 4: each kind of text, equal texts, case and numbers of one
// and two digits.
inline const std::vector<ListRowData>& SampleRows()
{
    static const std::vector<ListRowData> rows = {
        {{"q3dm17", "vq3", "Kestro Run", "None", "None", "1:02.300"}, 0},
        {{"arena_3", "cpm", "Kestro Run", "None", "None", "0:59.999"}, 1},
        {{"st1", "vq3", "Pennantrun", "Race", "2", "10:00.000"}, 2},
        {{"Bug_9", "cpm", "Stuntplay", "Kestro", "10", "9:59.999"}, 3},
        {{"ztn3", "vq3", "Stuntplay", "Kestro", "9", "CRC error"}, 4},
    };
    return rows;
}

// The texts of one column, top to bottom.
template <class List>
std::vector<std::string> ColumnTexts(const List& list, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetRowCount(); ++row) texts.push_back(list.GetRowText(row, column));
    return texts;
}

// The file index of each row, top to bottom.
template <class List>
std::vector<int> FileIndices(const List& list)
{
    std::vector<int> indices;
    for (int row = 0; row < list.GetRowCount(); ++row) indices.push_back(list.GetRowFileIndex(row));
    return indices;
}
