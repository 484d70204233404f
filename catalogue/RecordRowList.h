#pragma once
// A table of record rows held in memory, for a scan that needs no widget.

#include <vector>

#include "catalogue/RecordTable.h"

class RecordRowList : public RecordTable {
public:
    struct Row {
        RecordTexts texts;
        int fileIndex = 0;
    };

    void DeleteAllRows() override { m_rows.clear(); }
    void AppendRows(std::vector<RecordTexts>& rows) override;
    [[nodiscard]] int GetRowCount() const override { return static_cast<int>(m_rows.size()); }

    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};
