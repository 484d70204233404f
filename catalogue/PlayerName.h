#pragma once
// The player's name: the quoted value of ks_name in the game's configuration text (q3config.cfg).

#include <cstddef>
#include <string>
#include <string_view>

// Only this much of a configuration file is looked at.
inline constexpr std::size_t kConfigBufferSize = 32768;

// The text between the first two double quotes on the line of the first "ks_name" (case-sensitive,
// multibyte-aware). Empty when there is no key or fewer than two quotes on its line; with no line
// feed after the key the rest of the text is its line.
[[nodiscard]] std::string ExtractPlayerName(std::string_view configText);

// The file's first kConfigBufferSize bytes up to the first zero byte; empty if it cannot be opened or read, or is
// not a regular file.
[[nodiscard]] std::string ReadConfigText(const std::string& path);

[[nodiscard]] std::string GetPlayerNameFromFile(const std::string& path);

// The player's name from the configuration file of the mod folder `modPath`, joined to it as given.
[[nodiscard]] std::string GetModFolderPlayerName(const std::string& modPath);
