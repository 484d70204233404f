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
    RecordTexts texts = BuildRecordColumns(title, decoderText, CodePage::Current());
    return RecordRow{std::move(texts[0]), std::move(texts[1]), std::move(texts[2]), std::move(texts[3]),
                     std::move(texts[4]), std::move(texts[5]), std::string(fileName)};
}

RecordTexts BuildRecordColumns(std::string_view title, std::string_view decoderText, const CodePage& codePage)
{
    if (decoderText == kCrcErrorText) {
        RecordTexts texts;
        texts.fill(std::string(kCrcErrorText));
        return texts;
    }

    ParsedTitle parsed = ParseRecordTitle(title, codePage);
    return RecordTexts{std::move(parsed.mapName), std::move(parsed.physics), std::move(parsed.gameType),
                       ModeNameFromToken(parsed.modeToken), std::move(parsed.route), std::string(decoderText)};
}
