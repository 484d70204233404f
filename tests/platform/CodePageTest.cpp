/*
 * Checks how code pages are chosen from codeset names, which bytes start a two-byte character, and
 * how the searches use that. A search in a double-byte code page has to step by characters, since
 * a second byte can equal an ASCII separator. The same texts are searched with a single-byte page
 * to show the difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/CodePage.h"

namespace {

// In code page 932, 0x83 is a lead byte: 0x83 0x5F is one character whose second byte looks like "_".
const std::string kSjisWithTrailUnderscore =
    "a\x83\x5F"
    "b";  // 0x83 0x5F is one character, not "_"

TEST(CodePage, Utf8AndLatinHaveNoLeadBytes)
{
    for (const char* name : {"UTF-8", "utf8", "ISO-8859-1", "ANSI_X3.4-1968", "CP1252"}) {
        const CodePage cp = CodePage::FromCodesetName(name);
        EXPECT_EQ(cp.kind(), CodePage::Kind::SingleByte) << name;
        EXPECT_FALSE(cp.IsLeadByte(0x83)) << name;
    }
}

TEST(CodePage, DoubleByteCodesetsAreRecognised)
{
    EXPECT_EQ(CodePage::FromCodesetName("SHIFT_JIS").kind(), CodePage::Kind::ShiftJis);
    EXPECT_EQ(CodePage::FromCodesetName("cp932").kind(), CodePage::Kind::ShiftJis);
    EXPECT_EQ(CodePage::FromCodesetName("GBK").kind(), CodePage::Kind::Gbk);
    EXPECT_EQ(CodePage::FromCodesetName("CP949").kind(), CodePage::Kind::Uhc);
    EXPECT_EQ(CodePage::FromCodesetName("BIG5").kind(), CodePage::Kind::Big5);
}

// The lead-byte ranges of the system's tables: 932 has 0x81-0x9F and 0xE0-0xFC, 936, 949 and 950 have 0x81-0xFE.
TEST(CodePage, LeadByteRangesOfEachDoubleByteCodePage)
{
    using Kind = CodePage::Kind;
    // Each list takes the edges of the ranges and their neighbours: for ShiftJis, 0x9F and 0xE0
    // are lead bytes, while 0xA0 and 0xDF between them are not.
    const struct {
        Kind kind;
        std::vector<unsigned char> lead;
        std::vector<unsigned char> single;
    } cases[] = {
        {Kind::ShiftJis, {0x81, 0x9F, 0xE0, 0xFC}, {0x00, 0x5F, 0x7F, 0x80, 0xA0, 0xDF, 0xFD, 0xFF}},
        {Kind::Gbk, {0x81, 0xA0, 0xA1, 0xFE}, {0x00, 0x5F, 0x7F, 0x80, 0xFF}},
        {Kind::Uhc, {0x81, 0xA0, 0xA1, 0xFE}, {0x00, 0x5F, 0x7F, 0x80, 0xFF}},
        {Kind::Big5, {0x81, 0xA0, 0xA1, 0xFE}, {0x00, 0x5F, 0x7F, 0x80, 0xFF}},
    };
    for (const auto& c : cases) {
        const CodePage cp(c.kind);
        // The unary plus prints the byte as a number instead of a character.
        for (unsigned char byte : c.lead) EXPECT_TRUE(cp.IsLeadByte(byte)) << static_cast<int>(c.kind) << " " << +byte;
        for (unsigned char byte : c.single)
            EXPECT_FALSE(cp.IsLeadByte(byte)) << static_cast<int>(c.kind) << " " << +byte;
    }
}

TEST(CodePage, TrailByteIsNotASeparator)
{
    const CodePage sjis(CodePage::Kind::ShiftJis);
    const CodePage single;
    EXPECT_EQ(sjis.FindLast(kSjisWithTrailUnderscore, '_'), std::string::npos);
    // By bytes, the character's second half at index 2 is taken for an underscore.
    EXPECT_EQ(single.FindLast(kSjisWithTrailUnderscore, '_'), 2u);
    EXPECT_EQ(sjis.Find(kSjisWithTrailUnderscore, '_'), std::string::npos);

    // Real underscores are at 1 and 4, and the one at 3 is a second byte. Starting from 2, the
    // search has to step over the pair to reach 4.
    const std::string mixed = "x_\x83\x5F_y";
    EXPECT_EQ(sjis.Find(mixed, '_'), 1u);
    EXPECT_EQ(sjis.Find(mixed, '_', 2), 4u);
    EXPECT_EQ(sjis.FindLast(mixed, '_'), 4u);
    // The lead byte takes the first "k" as its second half, so the name first appears whole at 9.
    EXPECT_EQ(sjis.FindText("\x83ks_name ks_name", "ks_name"), 9u);
    EXPECT_EQ(single.FindText("\x83ks_name ks_name", "ks_name"), 1u);
    // 0x95 0x5C is one character whose second byte looks like "\\".
    const std::string path = "a\\\x95\x5C";
    EXPECT_EQ(sjis.FindLastOf(path, "\\/"), 1u);
    EXPECT_EQ(single.FindLastOf(path, "\\/"), 3u);
    EXPECT_EQ(sjis.FindLastOf("\x95\x5C", "\\/"), std::string::npos);
}

TEST(CodePage, LeadByteAtTheEndIsACharacterOfItsOwn)
{
    const CodePage sjis(CodePage::Kind::ShiftJis);
    // With no second byte to follow, the lead byte counts as one character at index 3 and can
    // itself be found.
    const std::string text = "ab_\x83";
    EXPECT_EQ(sjis.FindLast(text, '_'), 2u);
    EXPECT_EQ(sjis.Find(text, '\x83'), 3u);
}

}  // namespace
