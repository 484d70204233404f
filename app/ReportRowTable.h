#pragma once
// The table the command line's report scans into: the rows' texts only, in the order the scan found them, kept as the
// report reads them, so that no row is copied between the scan and the report.

#include <vector>

#include "catalogue/RecordTable.h"
#include "outputs/RowTexts.h"

class ReportRowTable : public RecordTable {
public:
    void DeleteAllRows() override { m_rows.clear(); }
    void AppendRows(std::vector<RecordTexts>& rows) override;
    [[nodiscard]] int GetRowCount() const override { return static_cast<int>(m_rows.size()); }

    [[nodiscard]] const std::vector<RowTexts>& rows() const { return m_rows; }

private:
    std::vector<RowTexts> m_rows;
};
