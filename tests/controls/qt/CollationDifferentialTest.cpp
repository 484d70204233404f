// The prepared collation (byte keys for ASCII texts) against the locale's collator itself: for every pair of texts,
// random and adversarial, both must give the same sign, in the C locale and in English.
#include <gtest/gtest.h>

#include <QLocale>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "controls/MergeSort.h"
#include "controls/qt/CollatedRowOrder.h"

namespace {

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

std::vector<std::string> Texts()
{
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
    std::string fullAlphabet;
    for (int c = 0; c < 128; ++c) fullAlphabet += static_cast<char>(c);
    std::mt19937 random(2004);
    for (int i = 0; i < 300; ++i) {
        const std::string& alphabet = i % 2 ? nearAlphabet : fullAlphabet;
        std::string text;
        const std::size_t length = random() % 7;
        for (std::size_t j = 0; j < length; ++j) text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST(CollationDifferential, PreparedOrderMatchesTheCollatorForEveryPair)
{
    const std::vector<std::string> texts = Texts();
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const DefaultLocale scoped(locale);
        std::vector<SortText> prepared;
        for (std::size_t row = 0; row < texts.size(); ++row) prepared.push_back(PrepareSortText(texts[row], row));
        const TextCollation collation(prepared);
        int mismatches = 0;
        for (const SortText& a : prepared) {
            for (const SortText& b : prepared) {
                if (Sign(collation(a, b)) != Sign(collation.CollatorCompare(a, b)) && ++mismatches <= 10) {
                    ADD_FAILURE() << locale.name().toStdString() << ": \"" << a.text << "\" vs \"" << b.text
                                  << "\" prepared " << collation(a, b) << ", collator "
                                  << collation.CollatorCompare(a, b);
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << locale.name().toStdString();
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
    const QCollator collator = TextCollation::MakeCollator();
    const auto collate = [&collator](const SortText& a, const SortText& b) {
        return collator.compare(QString::fromLocal8Bit(a.text.data(), static_cast<qsizetype>(a.text.size())),
                                QString::fromLocal8Bit(b.text.data(), static_cast<qsizetype>(b.text.size())));
    };
    for (const bool ascending : {true, false}) {
        std::vector<int> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        MergeSort(expected, [&](int x, int y) {
            return CompareRows(rows[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)], 0, ascending,
                               collate) < 0;
        });
        EXPECT_EQ(CollatedRowOrder(pointers, 0, ascending), expected) << (ascending ? "ascending" : "descending");
    }
}

}  // namespace
