#pragma once
// Reads the first bytes of a record file for the decoder, raw.

#include <string>

#include "catalogue/RecordFileDecoder.h"

class FolderHandle;

// The file's first bytes, at most kRecordBufferSize; the rest zero. An entry that cannot be opened or read, or is
// not a regular file (a directory, a pipe, a device, a vanished file), gives all zeros, which decode to "CRC error".
[[nodiscard]] RecordBuffer ReadRecordFileBlock(const std::string& path);
// The same for the entry `name` of an open folder, found without walking the folder's path again; `listedRegular`
// as the folder's listing gave it.
[[nodiscard]] RecordBuffer ReadRecordFileBlock(const FolderHandle& folder, const std::string& name, bool listedRegular);
