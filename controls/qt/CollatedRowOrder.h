#pragma once
// The sort a column click runs: the row comparison over the rows' private copies, with the locale's collation
// (QCollator) standing in for the platform's case-sensitive, locale-aware text comparison.

#include <QCollator>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/AsciiCollation.h"
#include "controls/ListRowData.h"
#include "controls/RowComparison.h"

// The locale's collation of one column's texts, set up once per sort. Where the locale's order of ASCII texts is
// known to be a byte table (the C locale and English), each ASCII text gets a key of its primary weights, compared by
// its bytes (in the C locale the text is its own key). Any other text is compared by the collator, decoded from the
// system's 8-bit encoding when it first meets another; the collator itself is made only then, once per locale.
class TextCollation {
public:
    // `texts[row]` is the text of row `row`.
    explicit TextCollation(std::vector<std::string_view> texts);

    // The collation of the texts of rows a and b; only its sign counts.
    [[nodiscard]] int Compare(std::size_t a, std::size_t b) const
    {
        if (HasKey(a) && HasKey(b))
            return CompareKeyed(a, b);
        return CollatorCompare(a, b);
    }
    // The same for two prepared texts, by their rows.
    [[nodiscard]] int operator()(const SortText& a, const SortText& b) const { return Compare(a.row, b.row); }

    // Whether the text of row `row` has a key.
    [[nodiscard]] bool HasKey(std::size_t row) const { return m_keyOf[row].data() != &kNoKey; }
    // Compare for two texts that both have keys.
    [[nodiscard]] int CompareKeyed(std::size_t a, std::size_t b) const
    {
        const int order = m_keyOf[a].compare(m_keyOf[b]);
        return order != 0 ? order : CompareEqualPrimaries(m_texts[a], m_texts[b], *m_table);
    }

    // The collator's own answer for the texts of two rows, without keys.
    [[nodiscard]] int CollatorCompare(std::size_t a, std::size_t b) const;

    // The collator the texts are compared with: case-sensitive, not numeric, in the default locale.
    [[nodiscard]] static QCollator MakeCollator();

private:
    // Where a text's key points when it has none.
    static inline const char kNoKey = 0;
    // The keys of every text, from the locale's table (or the ASCII texts themselves when `textIsKey`).
    void WriteKeys(bool textIsKey);
    [[nodiscard]] const QString& Decoded(std::size_t row) const;

    std::shared_ptr<struct LocaleCollation> m_locale;
    const AsciiCollationTable* m_table = nullptr;
    std::vector<std::string_view> m_texts;
    std::string m_keyBytes;
    std::vector<std::string_view> m_keys;
    // The key of each row: m_keys, or the texts themselves in the code-point order. A text without one points at
    // kNoKey.
    const std::string_view* m_keyOf = nullptr;
    mutable std::vector<QString> m_decoded;
};

// The row indices in sorted order; a null row reads as a row of empty texts.
[[nodiscard]] std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column,
                                                bool ascending);
