// Text lengths as a reader of the system's encoding counts them: bytes, or UTF-8 characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextUnits.h"

namespace {

TEST(TextUnits, Utf8CountsEachWellFormedSequenceOnceAndEveryOtherByteAlone)
{
    const struct {
        const char* name;
        // A string with its own length, so that the row with a NUL inside keeps all three bytes; a
        // plain literal would end at the NUL.
        std::string text;
        std::size_t characters;
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "Player", 6},
        {"two-byte letters", "Jos\xC3\xA9 \xC3\xA9t\xC3\xA9", 8},
        {"three-byte letter",
         "\xE2\x82\xAC"
         "5",
         2},
        {"four-byte letter", "\xF0\x9F\x90\x87!", 2},
        {"highest code point", "\xF4\x8F\xBF\xBF", 1},
        {"Latin-1 bytes", "caf\xE9", 4},
        {"stray continuation bytes", "\x80\xBF", 2},
        {"cut sequence at the end", "ab\xE2\x82", 4},
        {"cut sequence before ASCII", "\xE2\x82z", 3},
        {"overlong slash", "\xC0\xAF", 2},
        {"overlong three-byte form", "\xE0\x80\xAF", 3},
        {"surrogate", "\xED\xA0\x80", 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
        {"invalid lead bytes", "\xF5\xFF\xFE", 3},
        {"NUL inside", std::string("a\0b", 3), 3},
    };
    // A malformed sequence is not counted as one unit but byte by byte: "ab" followed by a lead
    // byte and one continuation gives 4, and the surrogate's three bytes give 3. Counting bytes
    // must give the plain size for the same texts, malformed or not.
    for (const auto& c : cases) {
        EXPECT_EQ(TextLength(c.text, TextUnits::Utf8Characters), c.characters) << c.name;
        EXPECT_EQ(TextLength(c.text, TextUnits::Bytes), c.text.size()) << c.name;
    }
}

}  // namespace
