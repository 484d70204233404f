/*
 * Builds a row's six column texts from a file title and the decoder's text. The error text ends
 * the work at once; otherwise the title has its control bytes masked if it holds some, is parsed
 * into parts, and its mode token is exchanged for a mode name.
 */
#include "catalogue/RecordRow.h"

#include <algorithm>

#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

namespace {

constexpr char kControlByteShownAs = '?';
constexpr unsigned char kDelete = 127;

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Byte 0 does not count and stays as it is, as do the bytes from 128 up, which code pages use
    // for their own characters.
    return (byte >= 1 && byte < ' ') || byte == kDelete;
}

}  // namespace

RecordTexts BuildRecordColumns(std::string_view title, std::string_view decoderText, const CodePage& codePage)
{
    if (decoderText == kCrcErrorText) {
        RecordTexts texts;
        texts.fill(std::string(kCrcErrorText));
        return texts;
    }

    // "?" separates nothing, so these are the texts of the name itself with its control bytes shown as "?".
    ParsedTitle parsed = std::any_of(title.begin(), title.end(), IsControlByte)
                             ? ParseRecordTitle(ShownFileName(title), codePage)
                             : ParseRecordTitle(title, codePage);
    std::string mode = ModeNameFromToken(parsed.modeToken);
    return {std::move(parsed.mapName), std::move(parsed.physics), std::move(parsed.gameType),
            std::move(mode),           std::move(parsed.route),   std::string(decoderText)};
}

std::string ShownFileName(std::string_view name)
{
    std::string shown(name);
    std::replace_if(shown.begin(), shown.end(), IsControlByte, kControlByteShownAs);
    return shown;
}
