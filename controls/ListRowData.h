#pragma once
// The list's private copy of one row: its texts in column order and the index of the record file behind it.

#include <ostream>
#include <string>
#include <vector>

struct ListRowData {
    std::vector<std::string> texts;
    int fileIndex = 0;

    friend bool operator==(const ListRowData& a, const ListRowData& b)
    {
        return a.texts == b.texts && a.fileIndex == b.fileIndex;
    }
};

inline void PrintTo(const ListRowData& row, std::ostream* os)
{
    *os << '{';
    for (const std::string& text : row.texts) *os << '"' << text << "\" ";
    *os << "file " << row.fileIndex << '}';
}
