#pragma once
// How the system writes paths: the separator the program joins a folder and a name with, and the bytes that cannot
// stand in one entry's name because the system reads them as leading elsewhere.

// '/' on Linux, '\' on Windows.
extern const char kPathSeparator;

// A byte that ends an entry's name in a path: '/' on Linux; '/', '\' and the drive's or stream's ':' on Windows.
[[nodiscard]] bool IsNameBreak(char c);
