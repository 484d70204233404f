#include "app/ReportRowTable.h"

#include <iterator>
#include <type_traits>

static_assert(std::is_same_v<RecordTexts, RowTexts>, "the scan's texts are the report's");

void ReportRowTable::AppendRows(std::vector<RecordTexts>& rows)
{
    // The first batch is taken whole, its memory with it; either way the caller gets an empty list to reuse.
    if (m_rows.empty()) {
        m_rows.swap(rows);
        return;
    }
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    rows.clear();
}
