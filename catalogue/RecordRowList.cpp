/*
 * Moves the rows' texts into the list; the count before each push is that row's index.
 */
#include "catalogue/RecordRowList.h"

void RecordRowList::AppendRows(std::vector<RecordTexts>& rows)
{
    m_rows.reserve(m_rows.size() + rows.size());
    for (RecordTexts& texts : rows) m_rows.push_back(Row{std::move(texts), GetRowCount()});
}
