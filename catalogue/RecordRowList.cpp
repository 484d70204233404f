#include "catalogue/RecordRowList.h"

int RecordRowList::AddRow(const std::vector<std::string>& texts)
{
    m_rows.push_back(Row{texts, 0});
    return GetRowCount() - 1;
}

bool RecordRowList::SetRowFileIndex(int row, int fileIndex)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    m_rows[static_cast<std::size_t>(row)].fileIndex = fileIndex;
    return true;
}
