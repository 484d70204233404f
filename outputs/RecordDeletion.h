#pragma once
// Deleting the record file of one row. Only a plain file name in the mod folder's records folder can be removed,
// so a stored name can never reach outside that folder.

#include <string>
#include <string_view>
#include <system_error>

// The records folder of `modPath` followed by `fileName`, nothing added or removed.
[[nodiscard]] std::string RecordFilePath(const std::string& modPath, const std::string& fileName);

// One entry of a folder: not empty, not "." or "..", and without '/' or a zero byte.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

// Removes the record file; a name that is not plain is refused with invalid_argument before anything is touched.
// The system's error on failure.
[[nodiscard]] std::error_code DeleteRecordFile(const std::string& modPath, const std::string& fileName);
