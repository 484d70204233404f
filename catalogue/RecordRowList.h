#pragma once
// A table of record rows held in memory, for a scan that needs no widget.

#include <string>
#include <vector>

#include "catalogue/RecordTable.h"

class RecordRowList : public RecordTable {
public:
    struct Row {
        std::vector<std::string> texts;
        int fileIndex = 0;
    };

    void DeleteAllRows() override { m_rows.clear(); }
    int AddRow(const std::vector<std::string>& texts) override;
    [[nodiscard]] int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    bool SetRowFileIndex(int row, int fileIndex) override;

    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};
