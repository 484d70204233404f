#pragma once
// The record file-name grammar: a title such as canyon_loop_sp_vq3_5 is read token by token from the
// right into map, physics, game type, mode token and route; and the table of mode names.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

// Longer titles are cut to this many bytes before they are parsed.
inline constexpr std::size_t kMaxTitleBytes = 255;

struct ParsedTitle {
    std::string mapName;
    std::string physics;
    std::string gameType;
    std::string modeToken;
    std::string route;
};

// Never refuses a title: one with too few underscores for its form parses to whatever the steps leave,
// where a missing token is the whole remaining text and removing it leaves the empty text.
// Underscores are searched multibyte-aware in `codePage`.
[[nodiscard]] ParsedTitle ParseRecordTitle(std::string_view title, const CodePage& codePage = CodePage::Current());

// "None" stays "None"; a token whose leading number (read as atoi reads it) is 0 to 7 gives that mode's
// name, so a token with no number gives "0-Custom settings"; any other number leaves the token unchanged.
[[nodiscard]] std::string ModeNameFromToken(std::string_view token);
