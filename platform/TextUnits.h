#pragma once
// How many characters a text of the system's 8-bit encoding holds: in a single-byte (or double-byte) code set each
// byte is one column of the text, in UTF-8 each character is, whatever number of bytes it takes.

#include <cstddef>
#include <string_view>

enum class TextUnits {
    Bytes,           // a character per byte
    Utf8Characters,  // a character per well-formed UTF-8 sequence, and per byte outside one
};

// The units of the C library's current code set: UTF-8 characters when it is UTF-8, bytes otherwise.
[[nodiscard]] TextUnits CurrentTextUnits();

// The length of `text` counted in `units`. In UTF-8 a byte that starts no well-formed sequence (a stray continuation
// byte, an overlong form, a surrogate, a cut sequence) counts as one character, as a decoder shows one mark for it.
[[nodiscard]] std::size_t TextLength(std::string_view text, TextUnits units);
