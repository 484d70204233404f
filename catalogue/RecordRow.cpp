#include "catalogue/RecordRow.h"

#include <ostream>

#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

namespace {
constexpr std::size_t kColumnCount = 6;
}  // namespace

std::vector<std::string> RecordRow::ColumnTexts() const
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
    std::vector<std::string> texts = BuildRecordColumns(title, decoderText, CodePage::Current());
    return RecordRow{std::move(texts[0]), std::move(texts[1]), std::move(texts[2]), std::move(texts[3]),
                     std::move(texts[4]), std::move(texts[5]), std::string(fileName)};
}

std::vector<std::string> BuildRecordColumns(std::string_view title, std::string_view decoderText,
                                            const CodePage& codePage)
{
    std::vector<std::string> texts(kColumnCount);
    if (decoderText == kCrcErrorText) {
        for (std::string& text : texts) text.assign(kCrcErrorText);
        return texts;
    }

    ParsedTitle parsed = ParseRecordTitle(title, codePage);
    texts[0] = std::move(parsed.mapName);
    texts[1] = std::move(parsed.physics);
    texts[2] = std::move(parsed.gameType);
    texts[3] = ModeNameFromToken(parsed.modeToken);
    texts[4] = std::move(parsed.route);
    texts[5].assign(decoderText);
    return texts;
}
