#pragma once
// One row of the records list as the commands read it: its six texts by column number, whatever order the header
// shows the columns in.

#include <array>
#include <cstddef>
#include <string>

inline constexpr std::size_t kRowTextCount = 6;

// Column numbers of the six texts.
namespace RowColumn {
inline constexpr std::size_t kMapName = 0;
inline constexpr std::size_t kGameType = 2;
inline constexpr std::size_t kTime = 5;
}  // namespace RowColumn

using RowTexts = std::array<std::string, kRowTextCount>;
