/*
 * Passes a table's calls on to the list control.
 */
#include "ui/RecordListTable.h"

#include "controls/CSortableListCtrl.h"

void RecordListTable::DeleteAllRows()
{
    m_list.DeleteAllRows();
}

void RecordListTable::AppendRows(std::vector<std::vector<std::string>> rows)
{
    std::vector<ListRowData> added;
    added.reserve(rows.size());
    // Taken before the append, while the count still leaves out the new rows: with 4 rows held,
    // the first added one gets index 4.
    int fileIndex = m_list.GetRowCount();
    for (std::vector<std::string>& texts : rows) added.push_back(ListRowData{std::move(texts), fileIndex++});
    m_list.AppendRows(std::move(added));
}

int RecordListTable::GetRowCount() const
{
    return m_list.GetRowCount();
}
