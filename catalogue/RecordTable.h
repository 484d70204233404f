#pragma once
// What the catalogue scan needs of the table it fills: the records list implements it, and so does
// a plain in-memory table where no widget is wanted.

#include <vector>

#include "catalogue/RecordRow.h"

class RecordTable {
public:
    virtual ~RecordTable() = default;

    // Removes every row and its row data.
    virtual void DeleteAllRows() = 0;
    // Appends the rows in one go, taking their texts out of `rows`, which the caller may reuse; each row's file index
    // is the position it gets in the table.
    virtual void AppendRows(std::vector<RecordTexts>& rows) = 0;
    [[nodiscard]] virtual int GetRowCount() const = 0;
};
