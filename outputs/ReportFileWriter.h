#pragma once
// Writing the records report to the file the user chose, whole or not at all, or to standard output.

#include <string>
#include <system_error>

// Writes `text` with the system's line ends (each "\n" as it is on Linux, as CR LF on Windows) and no byte-order mark
// to what `path` names: a file, reached through its links, is replaced only once everything was written (on failure
// it keeps its former contents) and keeps what the system keeps of it (FileStore.h); a pipe or a device is written to.
// The system's error on failure.
[[nodiscard]] std::error_code WriteReportFile(const std::string& text, const std::string& path);

// Writes `text` the same way to the process's standard output.
[[nodiscard]] std::error_code WriteReportToStandardOutput(const std::string& text);
