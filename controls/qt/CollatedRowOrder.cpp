#include "controls/qt/CollatedRowOrder.h"

#include <QLocale>
#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

// What the collation of one locale needs, worked out once per locale: the byte table of its order of ASCII texts
// where that is known to be one, and the collator, made when a text first needs it (opening the locale's collation
// data takes milliseconds).
struct LocaleCollation {
    QLocale locale;
    std::optional<AsciiCollationTable> table;
    // The code-point table orders keys as the texts' own bytes, so a text is its own key.
    bool textIsKey = false;
    std::optional<QCollator> collator;
};

namespace {

std::shared_ptr<LocaleCollation> CurrentCollation()
{
    static std::shared_ptr<LocaleCollation> cached;
    const QLocale locale = QLocale().collation();
    if (cached && cached->locale == locale)
        return cached;
    cached = std::make_shared<LocaleCollation>();
    cached->locale = locale;
    if (locale.language() == QLocale::C) {
        cached->table = CodePointAsciiTable();
        cached->textIsKey = true;
    } else if (locale.language() == QLocale::English) {
        cached->table = EnglishAsciiTable();
    }
    return cached;
}

}  // namespace

QCollator TextCollation::MakeCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    return collator;
}

TextCollation::TextCollation(std::vector<std::string_view> texts)
    : m_locale(CurrentCollation()), m_texts(std::move(texts))
{
    m_table = m_locale->table ? &*m_locale->table : nullptr;
    const bool textIsKey = m_table != nullptr && m_locale->textIsKey;
    if (textIsKey && std::all_of(m_texts.begin(), m_texts.end(), IsAsciiText))
        m_keyOf = m_texts.data();
    else
        WriteKeys(textIsKey);
}

void TextCollation::WriteKeys(bool textIsKey)
{
    m_keys.resize(m_texts.size());
    m_keyOf = m_keys.data();
    std::size_t keyBytes = 0;
    if (m_table != nullptr && !textIsKey) {
        for (const std::string_view text : m_texts) keyBytes += text.size();
    }
    // Sized once, so that the keys' views stay where they point.
    m_keyBytes.resize(keyBytes);
    char* out = m_keyBytes.data();
    for (std::size_t row = 0; row < m_texts.size(); ++row) {
        const std::string_view text = m_texts[row];
        if (m_table == nullptr || !IsAsciiText(text)) {
            m_keys[row] = std::string_view(&kNoKey, 0);
        } else if (textIsKey) {
            m_keys[row] = text;
        } else {
            char* const end = WritePrimaryKey(text, *m_table, out);
            m_keys[row] = std::string_view(out, static_cast<std::size_t>(end - out));
            out = end;
        }
    }
}

const QString& TextCollation::Decoded(std::size_t row) const
{
    QString& decoded = m_decoded[row];
    if (decoded.isNull()) {
        const std::string_view text = m_texts[row];
        decoded = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    }
    return decoded;
}

int TextCollation::CollatorCompare(std::size_t a, std::size_t b) const
{
    if (m_decoded.empty())
        m_decoded.resize(m_texts.size());
    std::optional<QCollator>& collator = m_locale->collator;
    if (!collator)
        collator = MakeCollator();
    return collator->compare(Decoded(a), Decoded(b));
}

namespace {

// The rows of a column of texts only, `keyed` of them with keys and the others without, in the collation's order,
// rows in the same place kept in their own order. The keyed rows are sorted by their keys; each other row is sorted
// among its own kind by the collator and then placed among the keyed ones by a binary search, so that the collator is
// asked a few times per such row, one question after the other, not at every merge. With an order that is no order
// at all, every row still comes out once.
std::vector<int> TextOrder(const TextCollation& collation, std::size_t rowCount, bool ascending)
{
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    // -1, 0 or 1 by the direction: which of two rows goes first, 0 when their texts rank the same.
    const auto rank = [&](int x, int y) {
        return ascending ? collation.Compare(at(x), at(y)) : collation.Compare(at(y), at(x));
    };
    std::vector<int> keyed;
    std::vector<int> others;
    keyed.reserve(rowCount);
    for (std::size_t row = 0; row < rowCount; ++row)
        (collation.HasKey(row) ? keyed : others).push_back(static_cast<int>(row));
    // Keys compared by bytes, case breaking ties, are a consistent order: the library's stable sort may run them.
    const auto keyedLess = [&](int x, int y) {
        return ascending ? collation.CompareKeyed(at(x), at(y)) < 0 : collation.CompareKeyed(at(y), at(x)) < 0;
    };
    std::stable_sort(keyed.begin(), keyed.end(), keyedLess);
    if (others.empty())
        return keyed;

    MergeSort(others, [&](int x, int y) { return rank(x, y) < 0; });
    std::vector<int> order;
    order.reserve(rowCount);
    auto next = keyed.begin();
    for (const int row : others) {
        // The first keyed row that goes after this one: it ranks after it, or the same from a later place.
        const auto place = std::partition_point(next, keyed.end(), [&](int other) {
            const int rankOther = rank(other, row);
            return rankOther < 0 || (rankOther == 0 && other < row);
        });
        order.insert(order.end(), next, place);
        order.push_back(row);
        next = place;
    }
    order.insert(order.end(), next, keyed.end());
    return order;
}

}  // namespace

std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending)
{
    std::vector<std::string_view> texts(rows.size());
    bool allText = true;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        texts[row] = ColumnText(rows[row], column);
        allText = allText && IsTextKind(texts[row]);
    }
    const TextCollation collation(std::move(texts));
    // Numbers and dates compare by the kind of the first text of each pair: the whole rule, row by row.
    if (!allText)
        return SortRowOrder(PrepareColumn(rows, column), ascending, collation);
    return TextOrder(collation, rows.size(), ascending);
}
