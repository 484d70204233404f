#include "catalogue/RecordRowList.h"

void RecordRowList::AppendRows(std::vector<std::vector<std::string>> rows)
{
    m_rows.reserve(m_rows.size() + rows.size());
    for (std::vector<std::string>& texts : rows) m_rows.push_back(Row{std::move(texts), GetRowCount()});
}
