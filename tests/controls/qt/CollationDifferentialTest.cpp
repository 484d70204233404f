// The prepared collation (byte keys for ASCII texts) against the locale's collator itself: for every pair of texts,
// random and adversarial, both must give the same sign, in the C locale and in English.
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "controls/MergeSort.h"
#include "controls/qt/CollatedRowOrder.h"

namespace {

// Sets the process-wide default locale for one scope and puts the old one back at its end. It
// can't be copied, because a copy would restore the old locale a second time, perhaps while
// another scope is still active.
class DefaultLocale {
public:
    // QLocale() yields the current default, so it has to be taken in the initializer, before the
    // body replaces that default.
    explicit DefaultLocale(const QLocale& locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

// Two comparisons may agree on the order and yet return different magnitudes, such as -1 and -7,
// so results are reduced to -1, 0 or 1 before they are compared.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Returns the fixed texts followed by 300 random ones. Duplicates can occur and do no harm: the
// two comparisons have to agree on equal texts as well.
std::vector<std::string> Texts()
{
    // The fixed texts cover case, punctuation, control bytes, digits and bytes above 0x7F, both as
    // whole UTF-8 sequences and alone. The literal with \x01 is split before the b, since b is a
    // hex digit and would otherwise become part of the escape.
    std::vector<std::string> texts = {"",
                                      "a",
                                      "A",
                                      "b",
                                      "B",
                                      "ab",
                                      "aB",
                                      "Ab",
                                      "a b",
                                      "a-b",
                                      "a_b",
                                      "a.b",
                                      "a\tb",
                                      "a\x01"
                                      "b",
                                      "\x01",
                                      "_",
                                      "-",
                                      " ",
                                      "0",
                                      "9",
                                      "10",
                                      "a0",
                                      "a9",
                                      "map_2",
                                      "map-2",
                                      "Map2",
                                      "q3dm17",
                                      "Q3DM17",
                                      "z",
                                      "Z",
                                      "~",
                                      "\x7f",
                                      "caf\xC3\xA9",
                                      "cafe",
                                      "CAFE",
                                      "\xE9",
                                      "\xC3",
                                      "\xF0\x9F\x90\x87",
                                      "\xEF\xBF\xBF",
                                      "a\xE9",
                                      "st1",
                                      "St1"};
    // Random texts over a few look-alike bytes (so that many pairs differ only in case or punctuation) and over
    // every ASCII byte.
    const std::string nearAlphabet = std::string("aAbBzZ09_- .~!$(/[^`{|\t\x01", 24);
    // Byte 0 belongs to this alphabet, so a random text can have a NUL inside. The string is built
    // char by char and keeps its length, where a C string would end at that byte.
    std::string fullAlphabet;
    for (int c = 0; c < 128; ++c) fullAlphabet += static_cast<char>(c);
    // The seed is fixed and the engine's sequence is laid down by the standard. The plain % below
    // keeps it so, whereas the standard distributions may differ between libraries, so a failing
    // pair comes back on the next run.
    std::mt19937 random(2004);
    for (int i = 0; i < 300; ++i) {
        // Odd rounds draw from the look-alike bytes and even rounds from all of ASCII, 150 texts
        // each.
        const std::string& alphabet = i % 2 ? nearAlphabet : fullAlphabet;
        std::string text;
        // Lengths run from 0 to 6, and 0 gives one more empty text.
        const std::size_t length = random() % 7;
        for (std::size_t j = 0; j < length; ++j) text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST(CollationDifferential, PreparedOrderMatchesTheCollatorForEveryPair)
{
    const std::vector<std::string> texts = Texts();
    // The views point into the strings of texts, which must therefore stay alive and unchanged as
    // long as the views are used.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // The locale is set before the collation is made and, being declared first, is restored
        // only after the collation is destroyed. Both comparisons thus run under the locale named
        // in the failure message.
        const DefaultLocale scoped(locale);
        const TextCollation collation(views);
        int mismatches = 0;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            // The inner loop starts at 0, not at a, so each pair is asked in both directions and
            // each text is also compared with itself.
            for (std::size_t b = 0; b < texts.size(); ++b) {
                // The counter is raised only when the signs differ, because && skips its right
                // side otherwise. It counts all mismatches but prints ten: with 12 of them, ten
                // messages appear and the check after the loops reports 12.
                if (Sign(collation.Compare(a, b)) != Sign(collation.CollatorCompare(a, b)) && ++mismatches <= 10) {
                    ADD_FAILURE() << locale.name().toStdString() << ": \"" << texts[a] << "\" vs \"" << texts[b]
                                  << "\" prepared " << collation.Compare(a, b) << ", collator "
                                  << collation.CollatorCompare(a, b);
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << locale.name().toStdString();
    }
}

// The English table is the order the collator gives the ASCII bytes, read off it one byte at a time: caseless order
// groups the bytes into primaries, within a group the full order gives the case; a byte the collator ignores beside a
// letter has none.
TEST(CollationDifferential, EnglishTableIsTheCollatorsOrderOfAsciiBytes)
{
    const DefaultLocale scoped(QLocale(QLocale::English, QLocale::UnitedStates));
    // The default locale has to be English by now, as it is what this collator is meant to follow.
    const QCollator full = TextCollation::MakeCollator();
    // A QCollator copy detaches when it is changed, so making this one caseless leaves full
    // sensitive to case.
    QCollator caseless = full;
    caseless.setCaseSensitivity(Qt::CaseInsensitive);
    const auto text = [](unsigned char c) { return QString(QChar(static_cast<char16_t>(c))); };
    std::vector<unsigned char> bytes;
    for (unsigned char c = 0; c < kAsciiSize; ++c) {
        // A byte the collator ignores leaves "a" unchanged in the order, so the comparison gives 0
        // and the byte stays out of the list.
        if (full.compare(QStringLiteral("a") + text(c), QStringLiteral("a")) != 0)
            bytes.push_back(c);
    }
    // Caseless order comes first, and full order decides only between bytes that it holds equal.
    // The letters a and A therefore end up side by side in one group, in the order the collator
    // gives their case.
    std::stable_sort(bytes.begin(), bytes.end(), [&](unsigned char a, unsigned char b) {
        const int primary = caseless.compare(text(a), text(b));
        return primary != 0 ? primary < 0 : full.compare(text(a), text(b)) < 0;
    });
    const AsciiCollationTable table = EnglishAsciiTable();
    for (unsigned char c = 0; c < kAsciiSize; ++c) {
        const bool ignored = std::find(bytes.begin(), bytes.end(), c) == bytes.end();
        // A primary of 0 marks an ignored byte. The check works both ways: an ignored byte must
        // have 0, and a byte that counts must not.
        EXPECT_EQ(table.primary[c] == 0, ignored) << "byte " << int{c};
    }
    // Neighbours are enough, since the bytes are sorted: if the primaries rise or stay equal as
    // they should at each step, they are right for bytes further apart too.
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        const unsigned char before = bytes[i - 1];
        const unsigned char c = bytes[i];
        if (caseless.compare(text(before), text(c)) != 0) {
            EXPECT_LT(table.primary[before], table.primary[c]) << "bytes " << int{before} << ", " << int{c};
        } else {
            EXPECT_EQ(table.primary[before], table.primary[c]) << "bytes " << int{before} << ", " << int{c};
            // Two truth values are compared, so bytes that even the full order holds equal pass
            // when the table doesn't rank the first below the second.
            EXPECT_EQ(table.tertiary[before] < table.tertiary[c], full.compare(text(before), text(c)) < 0)
                << "bytes " << int{before} << ", " << int{c};
        }
    }
}

// A column with a few texts outside ASCII sorts as the collator orders every pair, in each direction.
TEST(CollationDifferential, ColumnWithAFewTextsOutsideAsciiSortsAsTheCollatorOrders)
{
    const char* const texts[] = {"q3dm17",
                                 "caf\xC3\xA9",
                                 "Cafe",
                                 "cafe",
                                 "\xC3\x89tape",
                                 "etape",
                                 "Etape",
                                 "stra\xC3\x9F"
                                 "e",
                                 "strasse",
                                 "st1",
                                 "St1",
                                 "z",
                                 "\xE9",
                                 "a b",
                                 "a-b"};
    std::vector<ListRowData> rows;
    // The step of 7 has no common factor with the 15 texts, so each text comes up four times,
    // spread over the rows: texts 0, 7, 14, 6 and so on. The repeats show whether equal texts keep
    // their row order.
    for (int i = 0; i < 60; ++i) rows.push_back(ListRowData{{texts[(i * 7) % std::size(texts)]}, i});
    std::vector<const ListRowData*> pointers;
    // The addresses are taken only after the last push_back, because a growing vector moves its
    // rows.
    for (const ListRowData& row : rows) pointers.push_back(&row);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const DefaultLocale scoped(locale);
        const QCollator collator = TextCollation::MakeCollator();
        for (const bool ascending : {true, false}) {
            std::vector<int> expected(rows.size());
            // The expected order is a list of row numbers, starting as 0 to 59, which is the form
            // CollatedRowOrder returns.
            std::iota(expected.begin(), expected.end(), 0);
            std::stable_sort(expected.begin(), expected.end(), [&](int x, int y) {
                const QString a = QString::fromLocal8Bit(rows[static_cast<std::size_t>(x)].texts[0]);
                const QString b = QString::fromLocal8Bit(rows[static_cast<std::size_t>(y)].texts[0]);
                // Descending swaps the two texts and doesn't reverse the finished list, so rows
                // with equal texts stay in their added order in both directions.
                return (ascending ? collator.compare(a, b) : collator.compare(b, a)) < 0;
            });
            EXPECT_EQ(CollatedRowOrder(pointers, 0, ascending), expected)
                << locale.name().toStdString() << (ascending ? " ascending" : " descending");
        }
    }
}

// The order the list's sort gives a column of mixed kinds, in each direction, against the rule applied to the rows
// one pair at a time with the collator itself: descending is the rule made as (b, a), not the ascending result negated.
TEST(CollationDifferential, SortOfAMixedColumnFollowsTheRuleInEachDirection)
{
    const char* const kinds[] = {"None",     "5",          "12",         "",           "CRC error",
                                 "0:12.345", "05/03/2004", "28/02/2004", "caf\xC3\xA9"};
    std::mt19937 random(1002);
    std::vector<ListRowData> rows;
    for (int i = 0; i < 60; ++i) rows.push_back(ListRowData{{kinds[random() % std::size(kinds)]}, i});
    std::vector<const ListRowData*> pointers;
    for (const ListRowData& row : rows) pointers.push_back(&row);
    // No locale is set here, so this test uses the default locale the process already has.
    const QCollator collator = TextCollation::MakeCollator();
    // The text is passed with its length, so the conversion doesn't depend on a terminating NUL.
    const auto collate = [&collator](const SortText& a, const SortText& b) {
        return collator.compare(QString::fromLocal8Bit(a.text.data(), static_cast<qsizetype>(a.text.size())),
                                QString::fromLocal8Bit(b.text.data(), static_cast<qsizetype>(b.text.size())));
    };
    for (const bool ascending : {true, false}) {
        std::vector<int> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        // The rule for mixed kinds need not give a consistent order, which std::stable_sort
        // requires of its comparison. The result then also depends on which pairs are asked, so
        // the expected order is made with MergeSort.
        MergeSort(expected, [&](int x, int y) {
            return CompareRows(rows[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)], 0, ascending,
                               collate) < 0;
        });
        EXPECT_EQ(CollatedRowOrder(pointers, 0, ascending), expected) << (ascending ? "ascending" : "descending");
    }
}

}  // namespace
