#pragma once
// Reading the start of a file that another program wrote, without ever waiting on it and without opening anything but
// a regular file: a pipe, a device, a socket or a directory (or a link to one) is never opened (opening some devices
// has side effects) and reads as an empty file. On Windows the file is opened with read, write and delete sharing,
// so that a record the game is writing is neither locked nor damaged, and only a file on a disk is read. Also whether
// a folder exists, and why not.

#include <cstddef>
#include <string>
#include <system_error>

class FolderHandle;

// Fills `buffer` with the file's first bytes, at most `size`, and returns how many were read; 0 when
// the entry is missing, unreadable or not a regular file. Bytes after those read are left as they were.
[[nodiscard]] std::size_t ReadFileStart(const std::string& path, char* buffer, std::size_t size);
// The same for the entry `name` of the open folder `folder`, opened relative to it (on Windows, by the folder's path).
// On Linux, when the folder's listing already called the entry a regular file (`listedRegular`), its type is not asked
// again: it is opened without blocking and without following a link, so even an entry swapped since for a pipe or a
// link cannot make the read wait or reach a device.
[[nodiscard]] std::size_t ReadFileStartAt(const FolderHandle& folder, const char* name, bool listedRegular,
                                          char* buffer, std::size_t size);

// Why `path` is no folder: nothing when it is one (or a link to one), not_a_directory when it names something else,
// and otherwise the system's reason (a missing folder, a path too long, a folder that may not be looked into).
[[nodiscard]] std::error_code FolderError(const std::string& path);
