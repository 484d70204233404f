#pragma once
// Where the main dialog connects the catalogue scan to the records table: the scan fills the list view through the
// table interface it knows, and the list knows nothing of the catalogue.

#include "catalogue/RecordTable.h"

class CSortableListCtrl;

class RecordListTable : public RecordTable {
public:
    explicit RecordListTable(CSortableListCtrl& list) : m_list(list) {}

    void DeleteAllRows() override;
    void AppendRows(std::vector<RecordTexts>& rows) override;
    [[nodiscard]] int GetRowCount() const override;

private:
    CSortableListCtrl& m_list;
};
