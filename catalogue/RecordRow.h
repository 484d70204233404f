#pragma once
// One record file's row of the records table, and how it is built from the file's name and the
// decoder's result text.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class CodePage;

// A row's six column texts in column order: Map Name, Physics, Game Type, Mode, Route, Time.
inline constexpr std::size_t kRecordColumnCount = 6;
using RecordTexts = std::array<std::string, kRecordColumnCount>;

// The result text of a block that fails its checks; a row built from it shows it in every column.
inline constexpr std::string_view kCrcErrorText = "CRC error";

struct RecordRow {
    std::string mapName;
    std::string physics;
    std::string gameType;
    std::string mode;
    std::string route;
    std::string timeText;
    std::string fileName;  // with extension; not a column

    [[nodiscard]] RecordTexts ColumnTexts() const;
};

bool operator==(const RecordRow& a, const RecordRow& b);
bool operator!=(const RecordRow& a, const RecordRow& b);
void PrintTo(const RecordRow& row, std::ostream* os);

// Builds the row of one record file. A decoder text of "CRC error" fills all six columns with it and
// leaves the title unread; otherwise the title gives the five descriptive texts. fileName is always kept.
[[nodiscard]] RecordRow BuildRecordRow(std::string_view title, std::string_view fileName, std::string_view decoderText);
// The same row's six column texts, in column order, built in place: all a scan keeps of a row. The title's
// underscores are searched in `codePage`.
[[nodiscard]] RecordTexts BuildRecordColumns(std::string_view title, std::string_view decoderText,
                                             const CodePage& codePage);
