#pragma once
// Where a records window connects the catalogue scan to its list: the scan fills the list through the table interface
// it knows, and the list knows nothing of the catalogue. The same for either toolkit's list.

#include <vector>

#include "catalogue/RecordTable.h"
#include "ui/ListRows.h"

template <class List>
class RecordListTable : public RecordTable {
public:
    explicit RecordListTable(List& list) : m_list(list) {}

    void DeleteAllRows() override { m_list.DeleteAllRows(); }
    void AppendRows(std::vector<RecordTexts>& rows) override
    {
        m_list.AppendRows(ListRowsOf(rows, m_list.GetRowCount()));
    }
    [[nodiscard]] int GetRowCount() const override { return m_list.GetRowCount(); }

private:
    List& m_list;
};
