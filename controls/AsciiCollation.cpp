#include "controls/AsciiCollation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Below every primary weight, so that a text that is a prefix of another sorts first.
constexpr char kLevelSeparator = 1;
constexpr std::uint8_t kFirstPrimary = 2;
constexpr std::uint8_t kFirstTertiary = 1;

}  // namespace

AsciiCollationTable CodePointAsciiTable()
{
    AsciiCollationTable table;
    for (std::size_t c = 0; c < kAsciiSize; ++c) {
        table.primary[c] = static_cast<std::uint8_t>(c + kFirstPrimary);
        table.tertiary[c] = kFirstTertiary;
    }
    return table;
}

AsciiCollationTable DeriveAsciiTable(const ByteCollation& full, const ByteCollation& caseless,
                                     const std::function<bool(char)>& ignored)
{
    std::vector<char> bytes;
    for (std::size_t c = 0; c < kAsciiSize; ++c) {
        if (!ignored(static_cast<char>(c)))
            bytes.push_back(static_cast<char>(c));
    }
    // Caseless order groups the bytes into primaries; within a group, the full order gives the case.
    std::stable_sort(bytes.begin(), bytes.end(), [&](char a, char b) {
        const int primary = caseless(a, b);
        return primary != 0 ? primary < 0 : full(a, b) < 0;
    });
    AsciiCollationTable table;
    std::uint8_t primary = kFirstPrimary;
    std::uint8_t tertiary = kFirstTertiary;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && caseless(bytes[i - 1], bytes[i]) != 0) {
            ++primary;
            tertiary = kFirstTertiary;
        } else if (i > 0 && full(bytes[i - 1], bytes[i]) != 0) {
            ++tertiary;
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        table.primary[c] = primary;
        table.tertiary[c] = tertiary;
    }
    return table;
}

bool IsAsciiText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < kAsciiSize; });
}

void AppendAsciiSortKey(std::string_view text, const AsciiCollationTable& table, std::string& key)
{
    for (char c : text) {
        const std::uint8_t weight = table.primary[static_cast<unsigned char>(c)];
        if (weight != 0)
            key.push_back(static_cast<char>(weight));
    }
    key.push_back(kLevelSeparator);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (table.primary[byte] != 0)
            key.push_back(static_cast<char>(table.tertiary[byte]));
    }
}
