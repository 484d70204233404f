/*
 * Turns a list's column widths into a byte record and back. PutInt32 and GetInt32 fix the byte
 * order by shifting, so the host's own order plays no part. Decoding returns widths as stored,
 * without an upper limit; ClampColumnWidth is a separate step.
 */
#include "controls/ColumnWidthRecord.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kFieldSize = 4;

void PutInt32(ByteRecord& out, int value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 300 is stored as 2C 01 00 00.
    for (std::size_t i = 0; i < kFieldSize; ++i) out.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu));
}

int GetInt32(const ByteRecord& record, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kFieldSize; ++i) bits |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

bool IsDamaged(const std::vector<int>& widths)
{
    // The second test is also true for an empty list, where clearing changes nothing.
    return std::any_of(widths.begin(), widths.end(), [](int width) { return width < 0; }) ||
           std::all_of(widths.begin(), widths.end(), [](int width) { return width == 0; });
}

}  // namespace

int ClampColumnWidth(int width)
{
    return std::clamp(width, 0, kMaxColumnWidth);
}

ByteRecord EncodeColumnWidths(const std::vector<int>& widths)
{
    ByteRecord record;
    record.reserve(kFieldSize * (widths.size() + 1));
    PutInt32(record, static_cast<int>(widths.size()));
    for (int width : widths) PutInt32(record, width);
    return record;
}

std::vector<int> DecodeColumnWidths(const ByteRecord& record, int columnCount)
{
    std::vector<int> widths;
    if (columnCount < 0 || record.size() < kFieldSize || GetInt32(record, 0) != columnCount)
        return widths;
    // Stops before a width that is cut off: a count of 3 in a 14-byte record gives the two widths
    // at offsets 4 and 8.
    for (std::size_t offset = kFieldSize;
         widths.size() < static_cast<std::size_t>(columnCount) && offset + kFieldSize <= record.size();
         offset += kFieldSize)
        widths.push_back(GetInt32(record, offset));
    if (IsDamaged(widths))
        widths.clear();
    return widths;
}
