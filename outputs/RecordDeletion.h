#pragma once
// Deleting the record file of one row. Only a plain file name can be removed, and only from the records folder that
// the scan listed and still holds open, so a stored name can never reach outside that folder, and a folder renamed or
// swapped for a link since the scan cannot make another file go.

#include <string>
#include <string_view>
#include <system_error>

class FolderHandle;

// The records folder of `modPath` followed by `fileName`, nothing added or removed: how messages name a record file.
[[nodiscard]] std::string RecordFilePath(const std::string& modPath, const std::string& fileName);

// One entry of a folder: not empty, not "." or "..", and without a character that ends a name in a path (PathSyntax.h)
// or a zero byte.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

// Removes the entry `fileName`, exactly as stored, of the open records folder `recordsFolder`; a name that is not
// plain is refused with invalid_argument before anything is touched. The system's error on failure.
[[nodiscard]] std::error_code DeleteRecordFile(const FolderHandle& recordsFolder, const std::string& fileName);
