// The folder search's rules: which names match a pattern and the name order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NamesInOrder.h"
#include "platform/FileSearch.h"

namespace {

TEST(FileSearch, WildcardMatchesCaseInsensitively)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The pattern must cover the whole name, so "a.recx" fails against "*.rec". A star may stand
    // for nothing, a question mark for exactly one character. "x.rec.rec" matches only if the star
    // can be stretched past the first ".rec" after the rest failed there. Case is folded for ASCII
    // letters alone: the bytes 0xC9 and 0xE9 stay different.
    for (const Case& c : {Case{"a.rec", "*.rec", true},
                          Case{"A.REC", "*.rec", true},
                          Case{".rec", "*.rec", true},
                          Case{"a.rec.bak", "*.rec", false},
                          Case{"a.re", "*.rec", false},
                          Case{"a.recx", "*.rec", false},
                          Case{"x.rec.rec", "*.rec", true},
                          Case{"\xC9.rec", "*.rec", true},
                          Case{"\xC9", "\xE9", false},
                          Case{"ab", "a?", true},
                          Case{"rec", "*.rec", false},
                          Case{"", "*", true},
                          Case{"any", "*", true},
                          Case{"abc", "a*c", true},
                          Case{"abd", "a*c", false},
                          Case{"a.rec", "*.?ec", true},
                          Case{"a", "a*", true},
                          Case{"A", "a**", true},
                          Case{"ab", "a*", true},
                          Case{"a", "a*b", false},
                          Case{"b", "a*", false}}) {
        EXPECT_EQ(FileSearch::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
    }
}

TEST(FileSearch, TitleIsTheNameWithoutItsLastExtension)
{
    // The cut is at the last dot, so the dot in "st1.beta" survives. A name that is nothing but an
    // extension has an empty title.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"st1_ks_vq3.rec", "st1_ks_vq3"},
        {"st1.beta_ks_vq3.rec", "st1.beta_ks_vq3"},
        {"noextension", "noextension"},
        {".rec", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(FileSearch::TitleOf(name), title) << name;
}

TEST(FileSearch, NameOrderComparesAsciiLettersUpperCasedAndNeverTies)
{
    // Compares each name with itself and with every later one in both directions, so the 17 names
    // give 136 pairs. This checks the order between distant names too, not just neighbours. A name
    // added to the list has to go in at its sorted place, or its pairs fail.
    for (std::size_t i = 0; i < kNamesInOrder.size(); ++i) {
        EXPECT_EQ(FileSearch::CompareNames(kNamesInOrder[i], kNamesInOrder[i]), 0) << kNamesInOrder[i];
        for (std::size_t j = i + 1; j < kNamesInOrder.size(); ++j) {
            EXPECT_LT(FileSearch::CompareNames(kNamesInOrder[i], kNamesInOrder[j]), 0)
                << kNamesInOrder[i] << " before " << kNamesInOrder[j];
            EXPECT_GT(FileSearch::CompareNames(kNamesInOrder[j], kNamesInOrder[i]), 0)
                << kNamesInOrder[j] << " after " << kNamesInOrder[i];
        }
    }
}

}  // namespace
