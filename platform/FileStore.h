#pragma once
// Whole-file replacement and file removal, each giving the system's error for a failure.

#include <string>
#include <string_view>
#include <system_error>

// Writes `bytes` into a new file in the folder of `path` and renames it over `path` only once every byte is written
// and flushed, so `path` ends up with either its former contents or all of `bytes`. A failure leaves no temporary
// file behind and returns the system's error.
[[nodiscard]] std::error_code ReplaceFileContents(const std::string& path, std::string_view bytes);

// Removes one file; a folder is refused by the system. The system's error on failure.
[[nodiscard]] std::error_code RemoveFile(const std::string& path);
