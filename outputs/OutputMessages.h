#pragma once
// The texts the records commands show the user.

#include <string>
#include <system_error>

inline constexpr const char* kDeleteQuestion = "Are you sure you want to delete record(s) ?";

// "%d records were saved into \"%s\"".
[[nodiscard]] std::string SavedRecordsText(int count, const std::string& path);

// "Error : \"" + path + "\" -> " + the system's sentence for the error.
[[nodiscard]] std::string FileErrorText(const std::string& path, const std::error_code& error);

// A file's path longer than any the system takes.
inline constexpr const char* kPathTooLongText = "Error : the path is too long";

// The error of a row that leads to no stored record file name, named by its map name.
[[nodiscard]] std::string NoRecordFileText(const std::string& mapName);
