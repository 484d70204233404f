#include "ui/RecordListTable.h"

#include "controls/CSortableListCtrl.h"

void RecordListTable::DeleteAllRows()
{
    m_list.DeleteAllRows();
}

int RecordListTable::AddRow(const std::vector<std::string>& texts)
{
    return m_list.AddRow(texts);
}

int RecordListTable::GetRowCount() const
{
    return m_list.GetRowCount();
}

bool RecordListTable::SetRowFileIndex(int row, int fileIndex)
{
    return m_list.SetRowFileIndex(row, fileIndex);
}
