#pragma once
// The longest path the system's wide calls take, in characters with the closing null: room enough for any name the
// system gives back.

#include <cstddef>

inline constexpr std::size_t kLongestPath = 32768;
