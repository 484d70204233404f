#pragma once
// A locale's collation of ASCII texts turned into sort keys, so that a sort compares bytes instead of asking the
// collation each time. Each ASCII byte has one primary weight (0 where the collation ignores it) and one tertiary
// weight (its case within the primary); a key holds the primary weights of a text, a 1, then its tertiary weights,
// which orders texts as a multi-level collation without contractions does. Texts with other bytes get no key.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::size_t kAsciiSize = 128;

struct AsciiCollationTable {
    std::array<std::uint8_t, kAsciiSize> primary{};
    std::array<std::uint8_t, kAsciiSize> tertiary{};
};

// A comparison of two one-byte texts; only the sign counts.
using ByteCollation = std::function<int(char a, char b)>;

// The table that orders by byte value, as a code-point comparison does.
[[nodiscard]] AsciiCollationTable CodePointAsciiTable();
// The table of a multi-level collation, read off its answers for single bytes: `full` compares at every level,
// `caseless` ignores case; `ignored(c)` is true for a byte the collation ignores altogether.
[[nodiscard]] AsciiCollationTable DeriveAsciiTable(const ByteCollation& full, const ByteCollation& caseless,
                                                   const std::function<bool(char)>& ignored);

[[nodiscard]] bool IsAsciiText(std::string_view text);

// Appends the key of an ASCII text to `key`; a text with any other byte must not be given.
void AppendAsciiSortKey(std::string_view text, const AsciiCollationTable& table, std::string& key);
