#pragma once
// How the system writes paths: the separator the program joins a folder and a name with, and the bytes that cannot
// stand in one entry's name because the system reads them as leading elsewhere. Every search for those bytes reads the
// path in the system's code page, so the second byte of a double-byte character (0x5C in many of code page 932's) never
// ends a name.

#include <cstddef>
#include <string_view>

// '/' on Linux, '\' on Windows.
extern const char kPathSeparator;

// The bytes that end an entry's name in a path: "/" on Linux; "\", "/" and the drive's or stream's ":" on Windows.
extern const std::string_view kNameBreaks;

// Position of the last byte of `path` that ends a name; npos if none.
[[nodiscard]] std::size_t FindLastNameBreak(std::string_view path);

// True when `name` holds a byte that ends a name, so it is more than one entry's name.
[[nodiscard]] bool HasNameBreak(std::string_view name);

// The last entry's name in `path`: everything after its last name break (empty when the path ends in one).
[[nodiscard]] std::string_view LastName(std::string_view path);
