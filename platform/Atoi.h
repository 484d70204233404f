#pragma once
// The C library's atoi rule over a byte text that need not end in NUL.

#include <string_view>

// Skips leading C-locale white space, takes an optional sign and then the decimal digits up to the first
// other byte; no digits give 0. Values beyond the int range saturate instead of overflowing.
[[nodiscard]] int Atoi(std::string_view text);
