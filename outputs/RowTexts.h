#pragma once
// One row of the records list as the commands read it: its six texts by column number, whatever order the header
// shows the columns in.

#include <array>
#include <cstddef>
#include <string>

inline constexpr std::size_t kRowTextCount = 6;

enum RowColumn : std::size_t {
    kMapNameColumn,
    kPhysicsColumn,
    kGameTypeColumn,
    kModeColumn,
    kRouteColumn,
    kTimeColumn
};

using RowTexts = std::array<std::string, kRowTextCount>;
