#pragma once
// What the catalogue scan needs of the table it fills: the records list implements it, and so does
// a plain in-memory table where no widget is wanted.

#include <string>
#include <vector>

class RecordTable {
public:
    virtual ~RecordTable() = default;

    // Removes every row and its row data.
    virtual void DeleteAllRows() = 0;
    // Appends rows of one text per column, in column order, in one go; each row's file index is the position it
    // gets in the table.
    virtual void AppendRows(std::vector<std::vector<std::string>> rows) = 0;
    [[nodiscard]] virtual int GetRowCount() const = 0;
};
