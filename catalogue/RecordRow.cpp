#include "catalogue/RecordRow.h"

#include <ostream>

#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

RecordTexts RecordRow::ColumnTexts() const
{
    return {mapName, physics, gameType, mode, route, timeText};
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
    RecordRow row;
    RecordTexts texts = BuildRecordColumns(title, decoderText, CodePage::Current());
    std::string* const fields[] = {&row.mapName, &row.physics, &row.gameType, &row.mode, &row.route, &row.timeText};
    for (std::size_t column = 0; column < kRecordColumnCount; ++column) *fields[column] = std::move(texts[column]);
    row.fileName = std::string(fileName);
    return row;
}

RecordTexts BuildRecordColumns(std::string_view title, std::string_view decoderText, const CodePage& codePage)
{
    if (decoderText == kCrcErrorText) {
        RecordTexts texts;
        texts.fill(std::string(kCrcErrorText));
        return texts;
    }

    ParsedTitle parsed = ParseRecordTitle(title, codePage);
    std::string mode = ModeNameFromToken(parsed.modeToken);
    return {std::move(parsed.mapName), std::move(parsed.physics), std::move(parsed.gameType),
            std::move(mode),           std::move(parsed.route),   std::string(decoderText)};
}
