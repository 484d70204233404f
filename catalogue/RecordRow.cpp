#include "catalogue/RecordRow.h"

#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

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
