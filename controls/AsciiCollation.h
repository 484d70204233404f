#pragma once
// A locale's collation of ASCII texts as byte tables, so that a sort compares bytes instead of asking the collation
// each time. Each ASCII byte has one primary weight (0 where the collation ignores it) and one tertiary weight (its
// case within the primary). Two texts compare by their primary weights in order, a text that runs out first being
// first; texts equal there compare by emptiness (the collation puts the empty text first, even before one it
// ignores whole), then by their tertiary weights: the order of a multi-level collation without contractions. A sort
// writes each text's primary weights once, as its key, and compares keys by their bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t kAsciiSize = 128;

struct AsciiCollationTable {
    std::array<std::uint8_t, kAsciiSize> primary{};
    std::array<std::uint8_t, kAsciiSize> tertiary{};
};

// The table that orders by byte value, as a code-point comparison does: a text's key is the text itself.
[[nodiscard]] AsciiCollationTable CodePointAsciiTable();
// The table of English, as the common collation table of the Unicode collation algorithm orders ASCII: the control
// bytes other than tab to carriage return ignored, then white space, punctuation and symbols, digits, and the
// letters, each lower case before its upper case.
[[nodiscard]] AsciiCollationTable EnglishAsciiTable();

// True when every byte is below 128; quick on texts of any length.
[[nodiscard]] bool IsAsciiText(std::string_view text);

// Writes the primary weights of an ASCII text at `out`, which has room for text.size() bytes, and returns their end;
// a text with any other byte must not be given.
char* WritePrimaryKey(std::string_view text, const AsciiCollationTable& table, char* out);

// The order of two ASCII texts whose primary keys are equal: -1, 0 or 1.
[[nodiscard]] int CompareEqualPrimaries(std::string_view a, std::string_view b, const AsciiCollationTable& table);
