#pragma once
// One record file's row of the records table: its six texts, and how they are built from the file's title and the
// decoder's result text. The row's file name is kept apart, in the file-name table.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class CodePage;

// A row's six column texts in column order: Map Name, Physics, Game Type, Mode, Route, Time.
inline constexpr std::size_t kRecordColumnCount = 6;
using RecordTexts = std::array<std::string, kRecordColumnCount>;

// The result text of a block that fails its checks; a row built from it shows it in every column.
inline constexpr std::string_view kCrcErrorText = "CRC error";

// The texts of one record file's row. A decoder text of "CRC error" fills all six columns with it and leaves the title
// unread; otherwise the title as ShownFileName shows it gives the five descriptive texts, its underscores searched in
// `codePage`, and the decoder text is the time.
[[nodiscard]] RecordTexts BuildRecordColumns(std::string_view title, std::string_view decoderText,
                                             const CodePage& codePage);

// A file name as every text built from it shows it: each control byte (1 to 31 and 127) as "?", so that a name
// holding a line feed can never add a line to the table, the report or the clipboard.
[[nodiscard]] std::string ShownFileName(std::string_view name);
