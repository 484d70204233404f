#pragma once
// Reads the first bytes of a record file for the decoder, raw.

#include <string>

#include "catalogue/RecordFileDecoder.h"

// The file's first bytes, at most kRecordBufferSize, in one read; the rest zero. An entry that cannot
// be opened or read (a directory, a vanished or unreadable file) gives all zeros, which decode to "CRC error".
[[nodiscard]] RecordBuffer ReadRecordFileBlock(const std::string& path);
