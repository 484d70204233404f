/*
 * Checks how a file title and a decoded time become the six texts of a row. The title is split at
 * underscores from its end: an optional mode, the physics, the game-type code, a route for the
 * stunt types, and the remaining map name. BuildRecordColumns is tested on whole rows,
 * ModeNameFromToken on single tokens, and ParseRecordTitle under different code pages, where an
 * underscore byte can belong to a two-byte character. An error text from the decoder replaces all
 * six columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

namespace {

const std::string kTime = "1:23.456";

// The fields after title stand in column order; ExpectedTexts adds the time as the sixth.
struct TitleCase {
    std::string title;
    std::string mapName;
    std::string physics;
    std::string gameType;
    std::string mode;
    std::string route;
};

RecordTexts ExpectedTexts(const TitleCase& c)
{
    return {c.mapName, c.physics, c.gameType, c.mode, c.route, kTime};
}

RecordTexts TextsOf(const std::string& title, std::string_view decoderText)
{
    // Uses the code page in force at the time of the call.
    return BuildRecordColumns(title, decoderText, CodePage::Current());
}

TEST(RecordRow, TitlesOfReadableFilesGiveTheirColumns)
{
    // With the seven bytes of "_ks_vq3" these make 255 and 256 bytes. The longer title loses its
    // final 3, so "vq" is no known physics and is read as a mode token, which moves the other
    // tokens along.
    const std::string long248(248, 'a');
    const std::string long249(249, 'a');
    // The expected texts fit fixed cuts: two characters for the mode, four for the physics. For
    // "map_pr_vq3_12", dropping "_1" leaves "map_pr_vq32", so the physics is "vq32"; dropping
    // "_vq3" leaves "map_pr2", so the code is "pr2". A title that ends in lower-case vq3 or cpm
    // has no mode, and there a code other than ks gives "Kestro MP".
    const std::vector<TitleCase> cases = {
        // Well-formed names and the documented oddities.
        {"st1_ks_vq3", "st1", "vq3", "Kestro", "None", "None"},
        {"my_map_ks_cpm", "my_map", "cpm", "Kestro", "None", "None"},
        {"st1.beta_ks_vq3", "st1.beta", "vq3", "Kestro", "None", "None"},
        {"q3dm17_mks_vq3", "q3dm17", "vq3", "Kestro MP", "None", "None"},
        {"map_pr_vq3", "map", "vq3", "Kestro MP", "None", "None"},
        {"map__vq3", "map", "vq3", "Kestro MP", "None", "None"},
        {"_ks_vq3", "", "vq3", "Kestro", "None", "None"},
        {"arena_pr_cpm_3", "arena", "cpm", "Pennantrun", "3-No weapons/Map objects", "None"},
        {"arena_mpr_vq3_0", "arena", "vq3", "Pennantrun MP", "0-Custom settings", "None"},
        {"canyon_loop_sp_vq3_5", "canyon", "vq3", "Stuntplay", "5-Swinging hook", "loop"},
        {"canyon_loop_msp_cpm_7", "canyon", "cpm", "Stuntplay MP", "7-Original Quake3", "loop"},
        {"a_b_c_sp_vq3_2", "a_b", "vq3", "Stuntplay", "2-Weapons/Map objects", "c"},
        {"map_pr_vq3_x", "map", "vq3", "Pennantrun", "0-Custom settings", "None"},
        {"map_pr_vq3_8", "map", "vq3", "Pennantrun", "8", "None"},
        {"map_pr_cpm_", "map", "cpm", "Pennantrun", "0-Custom settings", "None"},
        {"map_pr_ab_3", "map", "ab", "Pennantrun", "3-No weapons/Map objects", "None"},
        {"_pr_vq3_1", "", "vq3", "Pennantrun", "1-No weapons/No map objects", "None"},
        // A long mode token shifts its tail into the physics token and the game-type code.
        {"map_pr_vq3_12", "map", "vq32", "pr2", "12", "None"},
        {"map_pr_vq3_None", "map", "vq3one", "prone", "None", "None"},
        // Mode-form codes outside the table.
        {"map_ks_vq3_2", "map", "vq3", "ks", "2-Weapons/Map objects", "None"},
        {"x_zz_vq3_1", "x", "vq3", "zz", "1-No weapons/No map objects", "None"},
        // Too few underscores: a missing token is the whole rest, and taking it leaves nothing.
        {"abc_vq3", "", "vq3", "Kestro MP", "None", "None"},
        {"vq3", "", "vq3", "Kestro MP", "None", "None"},
        {"canyon_sp_vq3_5", "", "vq3", "Stuntplay", "5-Swinging hook", "canyon"},
        {"map_ks_VQ3", "", "ksQ3", "map3", "0-Custom settings", "None"},
        {"a_b", "", "a", "", "0-Custom settings", "None"},
        {"", "", "", "", "0-Custom settings", "None"},
        // The working copy holds 255 bytes: one byte more cuts the physics code short.
        {long248 + "_ks_vq3", long248, "vq3", "Kestro", "None", "None"},
        {long249 + "_ks_vq3", "", "ksq", long249, "0-Custom settings", "None"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE("title \"" + c.title + "\"");
        EXPECT_EQ(TextsOf(c.title, kTime), ExpectedTexts(c));
    }
}

TEST(RecordRow, CrcErrorFillsEveryColumn)
{
    const std::string crc(kCrcErrorText);
    // The title itself is well formed, which shows that the error text wins over it.
    EXPECT_EQ(TextsOf("st1_ks_vq3", kCrcErrorText), (RecordTexts{crc, crc, crc, crc, crc, crc}));
}

TEST(RecordRow, ControlBytesOfTheNameShowAsQuestionMarks)
{
    std::string everyByte;
    std::string shown;
    // Starts at 1 because a file name cannot contain NUL.
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
        // The condition groups as (byte < ' ' || byte == 127), so 1 to 31 and 127 become "?",
        // while bytes from 128 up stay as they are.
        shown += byte < ' ' || byte == 127 ? '?' : static_cast<char>(byte);
    }
    EXPECT_EQ(ShownFileName(everyByte), shown);

    // Control bytes are tried in the map, route, physics and game-type tokens. A mode token made
    // of one reads as number 0 and gets that number's name.
    const struct {
        std::string title;
        RecordTexts texts;
    } cases[] = {
        {"x\nst9_ks_vq3", {"x?st9", "vq3", "Kestro", "None", "None", kTime}},
        {"canyon_lo\rop_sp_vq3_5", {"canyon", "vq3", "Stuntplay", "5-Swinging hook", "lo?op", kTime}},
        {"map_p\x7Fr_vq\t_\x1B", {"map", "vq?", "p?r", "0-Custom settings", "None", kTime}},
    };
    for (const auto& c : cases) EXPECT_EQ(TextsOf(c.title, kTime), c.texts) << c.title;
}

TEST(ModeName, TokensAreReadAsAtoiReadsThem)
{
    // "None" is matched with its exact case. Other tokens are read as a number after leading
    // blanks and a sign, up to the first non-digit; 0 to 7 give a name, so "007" is mode 7. A
    // number outside that range, even one too large for an int, gives back the token text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"None", "None"},
        {"none", "0-Custom settings"},
        {"", "0-Custom settings"},
        {"x", "0-Custom settings"},
        {"0", "0-Custom settings"},
        {"4", "4-Weapons/No map objects"},
        {"6", "6-Quake3 hook"},
        {"7", "7-Original Quake3"},
        {"8", "8"},
        {"-1", "-1"},
        {"-0", "0-Custom settings"},
        {"+3", "3-No weapons/Map objects"},
        {" \t3", "3-No weapons/Map objects"},
        {"3abc", "3-No weapons/Map objects"},
        {"007", "7-Original Quake3"},
        {"99999999999999999999999", "99999999999999999999999"},
    };
    for (const auto& [token, mode] : cases) EXPECT_EQ(ModeNameFromToken(token), mode) << "token \"" << token << "\"";
}

// A 0x5F ("_") after a lead byte is the second byte of a character, no underscore. 932 leads with 0x81-0x9F and
// 0xE0-0xFC; 936, 949 and 950 with 0x81-0xFE, so that 0x80 and 0xFF are characters of their own. A route token shows a
// wrong rule even in a name whose map comes out the same either way.
TEST(RecordTitle, UnderscoreAfterALeadByteIsNoSeparator)
{
    using Kind = CodePage::Kind;
    // Byte A0 tells the two groups apart: it is a character of its own in Shift-JIS but a lead
    // byte in the other three.
    const std::vector<Kind> sjis = {Kind::ShiftJis};
    const std::vector<Kind> wide = {Kind::Gbk, Kind::Uhc, Kind::Big5};
    // In "\x81_ks_vq3" the first underscore belongs to the character, so the only separator is the
    // one before vq3. The whole rest becomes the game-type code, which is not "ks", and no map is
    // left. In these literals the underscore also ends the hex escape; a digit or a letter from a
    // to f there would be taken into it.
    const struct {
        std::vector<Kind> kinds;
        std::string title;
        std::string mapName;
        std::string gameType;
        std::string route;
    } cases[] = {
        {sjis, "\x83_a_ks_vq3", "\x83_a", "Kestro", "None"},  {sjis, "\x83_ks_vq3", "", "Kestro MP", "None"},
        {sjis, "\xA0_ks_vq3", "\xA0", "Kestro", "None"},      {wide, "\x81_a_ks_vq3", "\x81_a", "Kestro", "None"},
        {wide, "\x81_a_sp_vq3_1", "", "Stuntplay", "\x81_a"}, {wide, "\x81_ks_vq3", "", "Kestro MP", "None"},
        {wide, "\xA0_ks_vq3", "", "Kestro MP", "None"},       {wide, "\xFE_ks_vq3", "", "Kestro MP", "None"},
        {wide, "\x80_ks_vq3", "\x80", "Kestro", "None"},      {wide, "\xFF_ks_vq3", "\xFF", "Kestro", "None"},
    };
    for (const auto& c : cases) {
        for (const Kind kind : c.kinds) {
            // Must be a named object: a temporary would end with this statement, before the title
            // is parsed.
            const ScopedCodePage codePage(kind);
            const ParsedTitle parsed = ParseRecordTitle(c.title);
            SCOPED_TRACE("code page " + std::to_string(static_cast<int>(kind)) + ", title \"" + c.title + "\"");
            EXPECT_EQ(parsed.mapName, c.mapName);
            EXPECT_EQ(parsed.gameType, c.gameType);
            EXPECT_EQ(parsed.route, c.route);
        }
    }
}

TEST(RecordTitle, SingleByteCodePageTakesEveryUnderscore)
{
    // Here 83 leads nothing, so the underscore after it separates and the same title as in the
    // Shift-JIS case yields a map name.
    const ScopedCodePage singleByte(CodePage::Kind::SingleByte);
    const ParsedTitle parsed = ParseRecordTitle("\x83_ks_vq3");
    EXPECT_EQ(parsed.mapName, "\x83");
    EXPECT_EQ(parsed.gameType, "Kestro");
}

}  // namespace
