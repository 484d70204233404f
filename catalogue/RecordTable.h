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
    // Appends a row of one text per column, in column order; returns the new row's index.
    virtual int AddRow(const std::vector<std::string>& texts) = 0;
    [[nodiscard]] virtual int GetRowCount() const = 0;
    // Stores the file index in the row's data; false, and nothing changed, when the row does not exist.
    virtual bool SetRowFileIndex(int row, int fileIndex) = 0;
};
