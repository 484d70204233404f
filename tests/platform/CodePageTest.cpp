#include <gtest/gtest.h>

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
    EXPECT_EQ(CodePage::FromCodesetName("BIG5").kind(), CodePage::Kind::Big5);
}

TEST(CodePage, ShiftJisLeadByteRanges)
{
    const CodePage cp(CodePage::Kind::ShiftJis);
    EXPECT_FALSE(cp.IsLeadByte(0x80));
    EXPECT_TRUE(cp.IsLeadByte(0x81));
    EXPECT_TRUE(cp.IsLeadByte(0x9F));
    EXPECT_FALSE(cp.IsLeadByte(0xA0));
    EXPECT_FALSE(cp.IsLeadByte(0xDF));
    EXPECT_TRUE(cp.IsLeadByte(0xE0));
    EXPECT_TRUE(cp.IsLeadByte(0xFC));
    EXPECT_FALSE(cp.IsLeadByte(0xFD));
}

TEST(CodePage, TrailByteIsNotASeparator)
{
    const CodePage sjis(CodePage::Kind::ShiftJis);
    const CodePage single;
    EXPECT_EQ(sjis.FindLast(kSjisWithTrailUnderscore, '_'), std::string::npos);
    EXPECT_EQ(single.FindLast(kSjisWithTrailUnderscore, '_'), 2u);
    EXPECT_EQ(sjis.Find(kSjisWithTrailUnderscore, '_'), std::string::npos);

    const std::string mixed = "x_\x83\x5F_y";
    EXPECT_EQ(sjis.Find(mixed, '_'), 1u);
    EXPECT_EQ(sjis.Find(mixed, '_', 2), 4u);
    EXPECT_EQ(sjis.FindLast(mixed, '_'), 4u);
    EXPECT_EQ(sjis.FindText("\x83ks_name ks_name", "ks_name"), 9u);
    EXPECT_EQ(single.FindText("\x83ks_name ks_name", "ks_name"), 1u);
}

TEST(CodePage, LeadByteAtTheEndIsACharacterOfItsOwn)
{
    const CodePage sjis(CodePage::Kind::ShiftJis);
    const std::string text = "ab_\x83";
    EXPECT_EQ(sjis.FindLast(text, '_'), 2u);
    EXPECT_EQ(sjis.Find(text, '\x83'), 3u);
}

}  // namespace
