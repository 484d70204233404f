#pragma once
// The record block at the start of a record file: kind byte 2, a checksum over bytes 4 to 39, and nine
// little-endian 32-bit words of which the last names the word that holds the time in milliseconds.

#include <array>
#include <cstddef>
#include <string>

// Bytes read from the start of each record file; the block itself is only the first kRecordBlockSize.
inline constexpr std::size_t kRecordBufferSize = 1024;
inline constexpr std::size_t kRecordBlockSize = 40;
using RecordBuffer = std::array<unsigned char, kRecordBufferSize>;

class RecordFileDecoder {
public:
    // Decodes at once; a wrong kind, a wrong checksum or an index word outside 0 to 8 gives "CRC error".
    explicit RecordFileDecoder(const RecordBuffer& buffer);
    virtual ~RecordFileDecoder() = default;

    // The time text, or "CRC error".
    std::string m_strText;

private:
    void Decode(const RecordBuffer& buffer);
};
