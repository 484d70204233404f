/*
 * Supplies weight tables for ASCII bytes and the two stages of comparing texts with them. A text
 * must pass IsAsciiText before the other functions see it, because its bytes index tables of 128
 * entries. WritePrimaryKey makes the key for the first stage, and CompareEqualPrimaries settles
 * only pairs whose keys are equal.
 */
#include "controls/AsciiCollation.h"

#include <cstring>

namespace {

// Above 0, the weight of an ignored byte.
constexpr std::uint8_t kFirstPrimary = 2;
constexpr std::uint8_t kFirstTertiary = 1;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// English's order of the bytes before the letters, each a primary of its own.
constexpr std::string_view kEnglishBeforeLetters = "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789";

}  // namespace

AsciiCollationTable CodePointAsciiTable()
{
    AsciiCollationTable table;
    for (std::size_t c = 0; c < kAsciiSize; ++c) {
        // The highest weight is 127 + 2 = 129, which fits a byte, and none is 0, so this table
        // ignores no byte.
        table.primary[c] = static_cast<std::uint8_t>(c + kFirstPrimary);
        table.tertiary[c] = kFirstTertiary;
    }
    return table;
}

AsciiCollationTable EnglishAsciiTable()
{
    // Both arrays start as zeros, so a byte that neither loop reaches keeps primary weight 0 and
    // is ignored.
    AsciiCollationTable table;
    std::uint8_t primary = kFirstPrimary;
    for (const char c : kEnglishBeforeLetters) {
        const auto byte = static_cast<unsigned char>(c);
        table.primary[byte] = primary++;
        table.tertiary[byte] = kFirstTertiary;
    }
    for (unsigned char lower = 'a'; lower <= 'z'; ++lower) {
        const auto upper = static_cast<unsigned char>(lower - 'a' + 'A');
        // The 48 bytes before the letters take weights 2 to 49, so "a" and "A" share 50 and "z"
        // and "Z" share 75.
        table.primary[lower] = primary;
        table.primary[upper] = primary++;
        table.tertiary[lower] = kFirstTertiary;
        table.tertiary[upper] = kFirstTertiary + 1;
    }
    return table;
}

bool IsAsciiText(std::string_view text)
{
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + sizeof high <= text.size(); i += sizeof high) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        // Only the top bit of each byte matters, so the words can be merged and tested once,
        // whatever the host's byte order.
        high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & kHighBits) == 0;
}

char* WritePrimaryKey(std::string_view text, const AsciiCollationTable& table, char* out)
{
    // Every weight is written and only one that counts kept: no branch per byte.
    for (const char c : text) {
        const std::uint8_t weight = table.primary[static_cast<unsigned char>(c)];
        *out = static_cast<char>(weight);
        // An ignored byte leaves the end where it is, and the next write replaces it.
        out += weight != 0;
    }
    return out;
}

int CompareEqualPrimaries(std::string_view a, std::string_view b, const AsciiCollationTable& table)
{
    // Gives 0 for two empty texts and -1 for an empty one against a text of ignored bytes only.
    if (a.empty() || b.empty())
        return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
    // Equal primaries: both hold the same number of weighted bytes, in pairs.
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < a.size() && table.primary[static_cast<unsigned char>(a[i])] == 0) ++i;
        while (j < b.size() && table.primary[static_cast<unsigned char>(b[j])] == 0) ++j;
        if (i == a.size() || j == b.size())
            return 0;
        // The first difference in case decides: "ab" against "aB" ties on the first pair, then 1
        // against 2 gives -1.
        const std::uint8_t tertiaryA = table.tertiary[static_cast<unsigned char>(a[i++])];
        const std::uint8_t tertiaryB = table.tertiary[static_cast<unsigned char>(b[j++])];
        if (tertiaryA != tertiaryB)
            return tertiaryA < tertiaryB ? -1 : 1;
    }
}
