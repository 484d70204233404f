#pragma once
// The sort a column click runs: the row comparison over the rows' private copies, with the locale's collation
// (QCollator) standing in for the platform's case-sensitive, locale-aware text comparison.

#include <QCollator>
#include <QString>
#include <string>
#include <vector>

#include "controls/AsciiCollation.h"
#include "controls/ListRowData.h"
#include "controls/RowComparison.h"

// The locale's collation of a set of prepared texts, set up once: ASCII texts get sort keys where the locale's
// order of ASCII texts is known to be a byte table (the C locale and English), every other text is decoded once
// from the system's 8-bit encoding and compared by the collator.
class TextCollation {
public:
    explicit TextCollation(const std::vector<SortText>& texts);

    // The collation of two of the texts, by their rows.
    [[nodiscard]] int operator()(const SortText& a, const SortText& b) const
    {
        const Span& keyA = m_keys[a.row];
        const Span& keyB = m_keys[b.row];
        if (keyA.length >= 0 && keyB.length >= 0) {
            // The collator puts the empty text first before it asks the locale, even before ignored bytes.
            if (a.text.empty() || b.text.empty())
                return static_cast<int>(!a.text.empty()) - static_cast<int>(!b.text.empty());
            return KeyOf(keyA).compare(KeyOf(keyB));
        }
        return m_collator.compare(Decoded(a.row), Decoded(b.row));
    }

    // The collator's own answer for two texts, without keys or prepared decoding.
    [[nodiscard]] int CollatorCompare(const SortText& a, const SortText& b) const;

    // The collator the texts are compared with: case-sensitive, not numeric, in the default locale.
    [[nodiscard]] static QCollator MakeCollator();

private:
    struct Span {
        int offset = 0;
        int length = -1;  // no key
    };

    [[nodiscard]] std::string_view KeyOf(const Span& span) const
    {
        return std::string_view(m_keyBytes)
            .substr(static_cast<std::size_t>(span.offset), static_cast<std::size_t>(span.length));
    }
    [[nodiscard]] QStringView Decoded(std::size_t row) const
    {
        const Span& span = m_decodedSpans[row];
        return QStringView(m_decoded).mid(span.offset, span.length);
    }

    QCollator m_collator;
    std::string m_keyBytes;
    std::vector<Span> m_keys;
    QString m_decoded;
    std::vector<Span> m_decodedSpans;
};

// The row indices in sorted order; a null row reads as a row of empty texts.
[[nodiscard]] std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column,
                                                bool ascending);
