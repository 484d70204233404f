#pragma once
// The column-width record kept in the profile: a signed 32-bit count n, then n signed 32-bit widths by
// column index, all little-endian; 4 + 4n bytes, nothing else.

#include <vector>

using ByteRecord = std::vector<unsigned char>;

// The profile's section of the records, one entry per list, named by its control number in decimal.
inline constexpr const char* kWidthSection = "ListCtrls";

// The widest column the list makes: the platforms' headers keep no more than 16 bits of a width.
inline constexpr int kMaxColumnWidth = 32767;

// `width` limited to 0 .. kMaxColumnWidth, as a column takes it from the definitions or from a record.
[[nodiscard]] int ClampColumnWidth(int width);

// The record of these widths, item i at offset 4 + 4i.
[[nodiscard]] ByteRecord EncodeColumnWidths(const std::vector<int>& widths);

// The widths to apply to columns 0, 1, ... in that order. Nothing when the record is too short to hold a
// count or its count differs from `columnCount`; a record that ends inside its widths gives only the widths that
// are whole before its end; bytes behind the last width are ignored. A record whose widths are all zero, or that
// holds a negative width, is damaged: it would leave every column, or some, invisible, so it gives nothing either.
[[nodiscard]] std::vector<int> DecodeColumnWidths(const ByteRecord& record, int columnCount);
