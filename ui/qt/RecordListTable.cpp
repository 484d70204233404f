/*
 * Passes table calls on to the list control; new records are first made into list rows, given the
 * current row count.
 */
#include "ui/qt/RecordListTable.h"

#include "controls/qt/CSortableListCtrl.h"
#include "ui/ListRows.h"

void RecordListTable::DeleteAllRows()
{
    m_list.DeleteAllRows();
}

void RecordListTable::AppendRows(std::vector<RecordTexts>& rows)
{
    m_list.AppendRows(ListRowsOf(rows, m_list.GetRowCount()));
}

int RecordListTable::GetRowCount() const
{
    return m_list.GetRowCount();
}
