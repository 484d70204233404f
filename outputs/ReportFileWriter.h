#pragma once
// Writing the records report to the file the user chose, whole or not at all, or to standard output.

#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
inline constexpr std::string_view kNativeLineEnd = "\r\n";
#else
inline constexpr std::string_view kNativeLineEnd = "\n";
#endif

// `text` with every "\n" replaced by `lineEnd`.
[[nodiscard]] std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

// Writes `text` with the platform's line ends and no byte-order mark to what `path` names: a file, reached through
// its links, is replaced only once everything was written (on failure it keeps its former contents) and keeps its
// permissions and its hard links; a pipe or a device is written to. The system's error on failure.
[[nodiscard]] std::error_code WriteReportFile(const std::string& text, const std::string& path);

// Writes `text` the same way to the process's standard output.
[[nodiscard]] std::error_code WriteReportToStandardOutput(const std::string& text);
