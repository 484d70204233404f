#pragma once
// Writing the records report to the file the user chose: whole or not at all.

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

// Writes `text` with the platform's line ends and no byte-order mark. An existing file is replaced only once
// everything was written; on failure it keeps its former contents and the system's error is returned.
[[nodiscard]] std::error_code WriteReportFile(const std::string& text, const std::string& path);
