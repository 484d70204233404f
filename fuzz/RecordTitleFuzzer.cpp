// The file-name grammar and row building on any title and decoder text, in every code page.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTitle.h"
#include "platform/Atoi.h"
#include "platform/CodePage.h"

namespace {

using fuzz::Require;

// The position of a name is its mode value, because CheckModeName indexes the array with the
// number it reads; keep the order.
constexpr std::array<std::string_view, 8> kModeNames = {
    "0-Custom settings",
    "1-No weapons/No map objects",
    "2-Weapons/Map objects",
    "3-No weapons/Map objects",
    "4-Weapons/No map objects",
    "5-Swinging hook",
    "6-Quake3 hook",
    "7-Original Quake3",
};

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // The size test must come first: for a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void CheckModeName(std::string_view token)
{
    const std::string mode = ModeNameFromToken(token);
    // "None" is settled before any number is read, since a usual atoi gives 0 for it and the check
    // would then expect the first mode name.
    if (token == "None") {
        Require(mode == "None", "the token None names no mode");
        return;
    }
    const int value = Atoi(token);
    if (value >= 0 && value < static_cast<int>(kModeNames.size()))
        Require(mode == kModeNames[static_cast<std::size_t>(value)], "a value of 0 to 7 gives its mode name");
    else
        Require(mode == token, "any other value leaves the token unchanged");
}

void CheckParse(std::string_view title, bool singleByte)
{
    const ParsedTitle parsed = ParseRecordTitle(title);
    const std::string_view kept = title.substr(0, kMaxTitleBytes);
    Require(parsed.mapName.size() <= kept.size(), "the map name is no longer than the title");
    if (kept.size() < title.size()) {
        const ParsedTitle cut = ParseRecordTitle(kept);
        Require(cut.mapName == parsed.mapName && cut.physics == parsed.physics && cut.gameType == parsed.gameType &&
                    cut.modeToken == parsed.modeToken && cut.route == parsed.route,
                "a long title parses as its first 255 bytes");
    }
    // In some double-byte code pages the second byte of a character can be 0x5F, the same as '_',
    // so the plain byte search below holds only for single-byte ones.
    if (!singleByte)
        return;

    // With every underscore a separator, each step takes a token from the right.
    const std::size_t underscore = kept.rfind('_');
    // For "a_b_cpm" this is "cpm"; a title ending in '_' gives an empty token, which the mode
    // token must then equal.
    const std::string_view last = underscore == std::string_view::npos ? kept : kept.substr(underscore + 1);
    Require(StartsWith(kept, parsed.mapName), "the map name is where the title starts");
    if (last == "vq3" || last == "cpm") {
        Require(parsed.physics == last, "a physics code as last token is the physics");
        Require(parsed.gameType == "Kestro" || parsed.gameType == "Kestro MP", "the short form is a Kestro type");
        Require(parsed.modeToken == "None" && parsed.route == "None", "the short form has no mode and no route");
    } else {
        Require(parsed.modeToken == last, "the mode token is the last token");
        Require(EndsWith(kept, parsed.modeToken), "the mode token ends the title");
        // The check runs one way only: a Stuntplay title may still have the route "None".
        const bool stuntplay = parsed.gameType == "Stuntplay" || parsed.gameType == "Stuntplay MP";
        Require(stuntplay || parsed.route == "None", "only Stuntplay has a route");
    }
}

void CheckRow(std::string_view title, std::string_view decoderText)
{
    const RecordTexts texts = BuildRecordColumns(title, decoderText, CodePage::Current());
    // Compared by content, so fuzzed time text that happens to spell the error text is held to
    // this rule too.
    if (decoderText == kCrcErrorText) {
        for (const std::string& text : texts) Require(text == kCrcErrorText, "a damaged file fills every column");
        return;
    }
    // The expected columns come from the shown form of the name, which may differ from the raw
    // title.
    const ParsedTitle parsed = ParseRecordTitle(ShownFileName(title));
    Require(texts[5] == decoderText, "the time column is the decoder's text");
    // Stops before the last column, the time text, which is raw input here and may hold control
    // bytes.
    for (std::size_t column = 0; column + 1 < texts.size(); ++column) {
        // Where char is signed, bytes from 0x80 up are negative, and c > 0 keeps them from
        // counting as control bytes.
        Require(std::none_of(texts[column].begin(), texts[column].end(),
                             [](char c) { return (c > 0 && c < ' ') || c == '\x7F'; }),
                "no text from the name holds a control byte");
    }
    Require(texts[0] == parsed.mapName && texts[1] == parsed.physics && texts[2] == parsed.gameType &&
                texts[4] == parsed.route,
            "the descriptive columns are the title's");
    Require(texts[3] == ModeNameFromToken(parsed.modeToken), "the mode column names the mode token");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const CodePage codePage = fuzz::CodePageFor(input.TakeByte());
    // Must stay alive through all the checks, because CheckRow reads CodePage::Current() and the
    // destructor resets it.
    const fuzz::ScopedCodePage current(codePage);
    // One bit picks the error text, which random bytes would hardly ever spell.
    const bool crcError = (input.TakeByte() & 1) != 0;
    const std::string_view title = input.TakeUntilNul();
    const std::string_view timeText = input.TakeRest();

    CheckParse(title, codePage.kind() == CodePage::Kind::SingleByte);
    // The whole title serves as a token, so the mode lookup also meets text that the parser would
    // never hand it.
    CheckModeName(title);
    CheckRow(title, crcError ? kCrcErrorText : timeText);
    return 0;
}
