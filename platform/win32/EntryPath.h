#pragma once
// Paths on Windows, whose file calls reach a folder's entries by their paths.

#include <string>
#include <string_view>

// The path of the entry `name` of the folder `folder`: joined with a backslash, unless the folder's path already ends
// in a separator (as a records folder's does).
[[nodiscard]] std::string EntryPath(const std::string& folder, std::string_view name);

// `path` without the separators at its end, except a root's ("C:\" stays).
[[nodiscard]] std::string WithoutTrailingSeparators(const std::string& path);
