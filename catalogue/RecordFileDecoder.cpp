/*
 * Turns the raw start of a record file into the text shown for its time. The constructor runs
 * Decode, which sums the block, reads the index word, and then either stores the error text or
 * formats the word that the index names.
 */
#include "catalogue/RecordFileDecoder.h"

#include <cstdint>

#include "catalogue/RecordRow.h"
#include "catalogue/RecordTime.h"

namespace {

constexpr std::size_t kKindOffset = 0;
constexpr std::size_t kChecksumOffset = 1;
constexpr std::size_t kWordsOffset = 4;
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kIndexWord = 8;
constexpr unsigned char kRecordKind = 2;

// Ties the offsets to the block size: 4 + 9 * 4 = 40.
static_assert(kWordsOffset + (kIndexWord + 1) * kWordSize == kRecordBlockSize);

std::int32_t WordAt(const RecordBuffer& buffer, std::size_t word)
{
    const std::size_t offset = kWordsOffset + word * kWordSize;
    std::uint32_t value = 0;
    // Taken from the highest byte down, so the bytes 00 46 01 00 give 83456 on a host of either
    // byte order.
    for (std::size_t i = kWordSize; i-- > 0;) value = (value << 8) | buffer[offset + i];
    return static_cast<std::int32_t>(value);
}

}  // namespace

RecordFileDecoder::RecordFileDecoder(const RecordBuffer& buffer)
{
    Decode(buffer);
}

void RecordFileDecoder::Decode(const RecordBuffer& buffer)
{
    unsigned char sum = 0;
    // The sum wraps at 256. An all-zero buffer matches its zero checksum, so only the kind byte
    // rejects it.
    for (std::size_t i = kWordsOffset; i < kRecordBlockSize; ++i) sum = static_cast<unsigned char>(sum + buffer[i]);

    const std::int32_t index = WordAt(buffer, kIndexWord);
    // An index past word 8 would name a time outside the checked block, so it counts as damage.
    if (buffer[kKindOffset] != kRecordKind || buffer[kChecksumOffset] != sum || index < 0 ||
        static_cast<std::size_t>(index) > kIndexWord) {
        m_strText = kCrcErrorText;
        return;
    }
    m_strText = FormatRecordTime(WordAt(buffer, static_cast<std::size_t>(index)));
}
