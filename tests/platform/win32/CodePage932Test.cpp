// The system's code page under Wine's Japanese locale (LC_ALL=ja_JP.SJIS, given by the test's registration): 932, its
// lead bytes as the system names them, and record titles searched for separators character by character.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "catalogue/RecordTitle.h"
#include "platform/CodePage.h"

namespace {

TEST(SystemCodePage932, LeadBytesAreTheSystemsAndTheKindIsShiftJis)
{
    ASSERT_EQ(GetACP(), 932u);
    const CodePage codePage = CodePage::Current();
    EXPECT_EQ(codePage.kind(), CodePage::Kind::ShiftJis);
    const CodePage rule(CodePage::Kind::ShiftJis);
    for (unsigned byte = 0; byte < 256; ++byte)
        EXPECT_EQ(codePage.IsLeadByte(static_cast<unsigned char>(byte)),
                  rule.IsLeadByte(static_cast<unsigned char>(byte)))
            << byte;
}

// 0x83 0x5F is one character; 0xA0 is a character of its own in 932.
TEST(SystemCodePage932, UnderscoreThatIsTheSecondByteOfACharacterIsNoSeparator)
{
    ASSERT_EQ(GetACP(), 932u);
    const struct {
        std::string title;
        std::string mapName;
        std::string gameType;
    } cases[] = {
        {"\x83_a_ks_vq3", "\x83_a", "Kestro"},
        {"\x83_ks_vq3", "", "Kestro MP"},
        {"\xA0_ks_vq3", "\xA0", "Kestro"},
    };
    for (const auto& c : cases) {
        const ParsedTitle parsed = ParseRecordTitle(c.title);
        EXPECT_EQ(parsed.mapName, c.mapName) << c.title;
        EXPECT_EQ(parsed.gameType, c.gameType) << c.title;
    }
}

}  // namespace
