#include "controls/CollatedRowOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <optional>
#include <unordered_map>

#include "controls/RowComparison.h"

namespace {

QString FromBytes(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands the comparison collation keys made once per text instead of collating the texts anew on every call.
// The comparison passes the rows' own strings, so a text is found again by its address.
class KeyedCollation {
public:
    KeyedCollation(const std::vector<const ListRowData*>& rows, int column)
    {
        m_collator.setCaseSensitivity(Qt::CaseSensitive);
        m_collator.setNumericMode(false);
        m_slots.reserve(rows.size());
        for (const ListRowData* row : rows) {
            if (row && column >= 0 && static_cast<std::size_t>(column) < row->texts.size())
                m_slots.emplace(&row->texts[static_cast<std::size_t>(column)], m_slots.size());
        }
        m_keys.resize(m_slots.size());
    }

    int operator()(const std::string& a, const std::string& b) const
    {
        const QCollatorSortKey* keyA = Key(a);
        const QCollatorSortKey* keyB = Key(b);
        if (keyA && keyB)
            return keyA->compare(*keyB);
        return m_collator.compare(FromBytes(a), FromBytes(b));
    }

private:
    const QCollatorSortKey* Key(const std::string& text) const
    {
        const auto slot = m_slots.find(&text);
        if (slot == m_slots.end())
            return nullptr;
        std::optional<QCollatorSortKey>& key = m_keys[slot->second];
        if (!key)
            key.emplace(m_collator.sortKey(FromBytes(text)));
        return &*key;
    }

    QCollator m_collator;
    std::unordered_map<const std::string*, std::size_t> m_slots;
    mutable std::vector<std::optional<QCollatorSortKey>> m_keys;
};

}  // namespace

std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending)
{
    const KeyedCollation collation(rows, column);
    return SortedRowOrder(rows, column, ascending, std::cref(collation));
}
