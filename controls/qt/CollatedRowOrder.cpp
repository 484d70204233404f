#include "controls/qt/CollatedRowOrder.h"

#include <QLocale>
#include <optional>

namespace {

// The byte table of the default locale's collation of ASCII texts, where it is known to be one; worked out once per
// locale, since reading it off the collator costs a few thousand comparisons.
const AsciiCollationTable* AsciiTableFor(const QCollator& collator)
{
    struct Cached {
        QLocale locale;
        std::optional<AsciiCollationTable> table;
    };
    static std::optional<Cached> cached;
    const QLocale locale = collator.locale();
    if (cached && cached->locale == locale)
        return cached->table ? &*cached->table : nullptr;

    cached = Cached{locale, std::nullopt};
    if (locale.language() == QLocale::C) {
        cached->table = CodePointAsciiTable();
    } else if (locale.language() == QLocale::English) {
        QCollator caseless = collator;
        caseless.setCaseSensitivity(Qt::CaseInsensitive);
        const auto text = [](char c) { return QString(QChar(static_cast<char16_t>(c))); };
        cached->table = DeriveAsciiTable([&](char a, char b) { return collator.compare(text(a), text(b)); },
                                         [&](char a, char b) { return caseless.compare(text(a), text(b)); },
                                         // Beside a letter, since the collator answers an empty text
                                         // before asking the locale.
                                         [&](char c) {
                                             const QString letter = QStringLiteral("a");
                                             return collator.compare(letter + text(c), letter) == 0;
                                         });
    }
    return cached->table ? &*cached->table : nullptr;
}

}  // namespace

QCollator TextCollation::MakeCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    return collator;
}

TextCollation::TextCollation(const std::vector<SortText>& texts)
    : m_collator(MakeCollator()), m_keys(texts.size()), m_decodedSpans(texts.size())
{
    const AsciiCollationTable* table = AsciiTableFor(m_collator);
    std::size_t keyBytes = 0;
    for (const SortText& text : texts) keyBytes += 2 * text.text.size() + 1;
    m_keyBytes.reserve(keyBytes);
    bool anyWithoutKey = false;
    for (const SortText& text : texts) {
        if (table != nullptr && IsAsciiText(text.text)) {
            Span& key = m_keys[text.row];
            key.offset = static_cast<int>(m_keyBytes.size());
            AppendAsciiSortKey(text.text, *table, m_keyBytes);
            key.length = static_cast<int>(m_keyBytes.size()) - key.offset;
        } else {
            anyWithoutKey = true;
        }
    }
    if (!anyWithoutKey)
        return;
    // A text without a key may meet any other, so every text is decoded.
    for (const SortText& text : texts) {
        Span& span = m_decodedSpans[text.row];
        const QString decoded = QString::fromLocal8Bit(text.text.data(), static_cast<qsizetype>(text.text.size()));
        span.offset = static_cast<int>(m_decoded.size());
        span.length = static_cast<int>(decoded.size());
        m_decoded += decoded;
    }
}

int TextCollation::CollatorCompare(const SortText& a, const SortText& b) const
{
    return m_collator.compare(QString::fromLocal8Bit(a.text.data(), static_cast<qsizetype>(a.text.size())),
                              QString::fromLocal8Bit(b.text.data(), static_cast<qsizetype>(b.text.size())));
}

std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending)
{
    const std::vector<SortText> texts = PrepareColumn(rows, column);
    const TextCollation collation(texts);
    return SortRowOrder(texts, ascending, collation);
}
