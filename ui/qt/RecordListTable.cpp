#include "ui/qt/RecordListTable.h"

#include <iterator>

#include "controls/qt/CSortableListCtrl.h"

void RecordListTable::DeleteAllRows()
{
    m_list.DeleteAllRows();
}

void RecordListTable::AppendRows(std::vector<RecordTexts>& rows)
{
    std::vector<ListRowData> added;
    added.reserve(rows.size());
    int fileIndex = m_list.GetRowCount();
    for (RecordTexts& texts : rows) {
        added.push_back(ListRowData{
            std::vector<std::string>(std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())),
            fileIndex++});
    }
    m_list.AppendRows(std::move(added));
}

int RecordListTable::GetRowCount() const
{
    return m_list.GetRowCount();
}
