#include "catalogue/RecordRow.h"

#include <ostream>

#include "catalogue/RecordTitle.h"

namespace {
constexpr std::size_t kColumnCount = 6;
}  // namespace

std::vector<std::string> RecordRow::ColumnTexts() const&
{
    return {mapName, physics, gameType, mode, route, timeText};
}

std::vector<std::string> RecordRow::ColumnTexts() &&
{
    std::vector<std::string> texts;
    texts.reserve(kColumnCount);
    for (std::string* text : {&mapName, &physics, &gameType, &mode, &route, &timeText})
        texts.push_back(std::move(*text));
    return texts;
}

bool operator==(const RecordRow& a, const RecordRow& b)
{
    return a.mapName == b.mapName && a.physics == b.physics && a.gameType == b.gameType && a.mode == b.mode &&
           a.route == b.route && a.timeText == b.timeText && a.fileName == b.fileName;
}

bool operator!=(const RecordRow& a, const RecordRow& b)
{
    return !(a == b);
}

void PrintTo(const RecordRow& row, std::ostream* os)
{
    *os << "{map \"" << row.mapName << "\", physics \"" << row.physics << "\", type \"" << row.gameType << "\", mode \""
        << row.mode << "\", route \"" << row.route << "\", time \"" << row.timeText << "\", file \"" << row.fileName
        << "\"}";
}

RecordRow BuildRecordRow(std::string_view title, std::string_view fileName, std::string_view decoderText)
{
    const std::string crc(kCrcErrorText);
    RecordRow row{crc, crc, crc, crc, crc, crc, std::string(fileName)};
    if (decoderText == kCrcErrorText)
        return row;

    ParsedTitle parsed = ParseRecordTitle(title);
    row.mapName = std::move(parsed.mapName);
    row.physics = std::move(parsed.physics);
    row.gameType = std::move(parsed.gameType);
    row.mode = ModeNameFromToken(parsed.modeToken);
    row.route = std::move(parsed.route);
    row.timeText = std::string(decoderText);
    return row;
}
