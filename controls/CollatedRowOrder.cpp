#include "controls/CollatedRowOrder.h"

#include <QCollator>
#include <QString>
#include <unordered_map>

#include "controls/RowComparison.h"

namespace {

// The locale's collation of the sort column's texts, each decoded once per sort: the comparison hands over the
// rows' own strings, so a string's address finds its decoded text.
class RowCollation {
public:
    RowCollation(const std::vector<const ListRowData*>& rows, int column)
    {
        m_collator.setCaseSensitivity(Qt::CaseSensitive);
        m_collator.setNumericMode(false);
        m_decoded.reserve(rows.size());
        for (const ListRowData* row : rows) {
            const std::string& text = ColumnText(row, column);
            m_decoded.emplace(&text, QString::fromLocal8Bit(text));
        }
    }

    int operator()(const std::string& a, const std::string& b) const
    {
        return m_collator.compare(Decoded(a), Decoded(b));
    }

private:
    QString Decoded(const std::string& text) const
    {
        const auto found = m_decoded.find(&text);
        return found != m_decoded.end() ? found->second : QString::fromLocal8Bit(text);
    }

    QCollator m_collator;
    std::unordered_map<const std::string*, QString> m_decoded;
};

}  // namespace

std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending)
{
    const RowCollation collation(rows, column);
    return SortRowOrder(rows, column, ascending, collation);
}
