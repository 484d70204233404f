#pragma once
// Where the profile keeps the mod folder: the text exactly as the user confirmed it.

inline constexpr const char* kConfigSection = "Config";
inline constexpr const char* kKestroPathEntry = "KestroPath";
