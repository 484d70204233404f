// The column-width record on any stored bytes: what decodes re-encodes to the same bytes, a record that does not
// hold the expected count or whose widths are damaged (all zero, or one negative) gives nothing, and any widths that
// are not damaged survive encoding and decoding.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "controls/ColumnWidthRecord.h"

namespace {

using fuzz::Require;

constexpr std::size_t kFieldSize = 4;

bool HoldsCount(const ByteRecord& record, int count)
{
    return record.size() >= kFieldSize && record[0] == (static_cast<std::uint32_t>(count) & 0xFFu) &&
           record[1] == ((static_cast<std::uint32_t>(count) >> 8) & 0xFFu) &&
           record[2] == ((static_cast<std::uint32_t>(count) >> 16) & 0xFFu) &&
           record[3] == (static_cast<std::uint32_t>(count) >> 24);
}

// Read off the bytes themselves: a width's sign is the top bit of its last byte, and a zero width is four zero bytes.
bool IsDamaged(const ByteRecord& record, std::size_t from, std::size_t widthCount)
{
    bool allZero = true;
    for (std::size_t i = 0; i < widthCount; ++i) {
        const std::size_t offset = from + kFieldSize * i;
        if ((record[offset + 3] & 0x80u) != 0)
            return true;
        allZero = allZero && record[offset] == 0 && record[offset + 1] == 0 && record[offset + 2] == 0 &&
                  record[offset + 3] == 0;
    }
    return allZero;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // -1 to 254 columns: a negative count too, as a header that cannot report one would give.
    const int columnCount = static_cast<int>(input.TakeByte()) - 1;
    const auto rest = input.TakeRest();
    const ByteRecord record(rest.begin(), rest.end());

    const std::vector<int> widths = DecodeColumnWidths(record, columnCount);
    const bool counted = columnCount >= 0 && HoldsCount(record, columnCount);
    const std::size_t whole = counted ? std::min<std::size_t>(static_cast<std::size_t>(columnCount),
                                                              (record.size() - kFieldSize) / kFieldSize)
                                      : 0;
    if (!counted) {
        Require(widths.empty(), "a record without the expected count gives no widths");
    } else if (IsDamaged(record, kFieldSize, whole)) {
        Require(widths.empty(), "a damaged record gives no widths");
    } else {
        Require(widths.size() == whole, "every whole width up to the count is applied");
        ByteRecord again = EncodeColumnWidths(widths);
        const auto covered = static_cast<std::ptrdiff_t>(kFieldSize * (widths.size() + 1));
        Require(std::equal(again.begin() + kFieldSize, again.end(), record.begin() + kFieldSize),
                "decoded widths re-encode to their bytes");
        if (widths.size() == static_cast<std::size_t>(columnCount))
            Require(again == ByteRecord(record.begin(), record.begin() + covered),
                    "a whole record re-encodes to the same bytes");
    }

    std::vector<int> anyWidths;
    for (std::size_t offset = 0; offset + kFieldSize <= record.size(); offset += kFieldSize)
        anyWidths.push_back(static_cast<int>(static_cast<std::uint32_t>(record[offset]) |
                                             static_cast<std::uint32_t>(record[offset + 1]) << 8 |
                                             static_cast<std::uint32_t>(record[offset + 2]) << 16 |
                                             static_cast<std::uint32_t>(record[offset + 3]) << 24));
    const ByteRecord encoded = EncodeColumnWidths(anyWidths);
    Require(encoded.size() == kFieldSize * (anyWidths.size() + 1), "a record is 4 + 4n bytes");
    if (!IsDamaged(record, 0, anyWidths.size()))
        Require(DecodeColumnWidths(encoded, static_cast<int>(anyWidths.size())) == anyWidths,
                "encoded widths that are not damaged decode to themselves");
    return 0;
}
