#pragma once
// Paths on Windows, whose file calls reach a folder's entries by their paths.

#include <string>
#include <string_view>

// The path of the entry `name` of the folder `folder`: joined with a backslash, unless the folder's path already ends
// in a separator (as a records folder's does).
[[nodiscard]] std::string EntryPath(const std::string& folder, std::string_view name);

// `path` without the separators at its end, except a root's ("C:\" stays).
[[nodiscard]] std::string WithoutTrailingSeparators(const std::string& path);

// The path to give the system's wide file calls for `path`, whose bytes are in the ANSI code page: the ANSI calls take
// no path of MAX_PATH characters or more on any system (nor under Wine, even in the long form), the wide ones do. One
// shorter than MAX_PATH as it is; a longer absolute one in the system's long form ("\\?\C:\..." or
// "\\?\UNC\server\share\..."), which reads names literally, so "/" is written "\" and the "." and ".." names and empty
// ones are resolved here; any other long path as it is, for the system to refuse with its own reason.
[[nodiscard]] std::wstring SystemPath(const std::string& path);

// A name the system's wide calls gave, in the ANSI code page as its ANSI calls would give it.
[[nodiscard]] std::string AnsiText(const wchar_t* text);
