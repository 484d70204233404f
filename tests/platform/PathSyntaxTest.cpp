// Separators found character by character: in code page 932 the second byte of 表 (0x95 0x5C) and ソ (0x83 0x5C) is
// the backslash's, and ends no name.
#include <gtest/gtest.h>

#include <string>

#include "platform/PathSyntax.h"
#include "support/ScopedCodePage.h"

namespace {

// A string rather than a character, so that it can be joined to a literal: adding a character to a
// literal would move the pointer instead.
const std::string kSeparator(1, kPathSeparator);
const std::string kHyo = "\x95\x5C";
const std::string kSo = "\x83\x5C";

TEST(PathSyntax, SecondByteOfADoubleByteCharacterEndsNoName)
{
    const ScopedCodePage sjis(CodePage::Kind::ShiftJis);
    const struct {
        std::string path;
        std::string lastName;
    } cases[] = {
        {"dir" + kSeparator + kHyo + ".txt", kHyo + ".txt"},
        {"dir" + kSeparator + kSo + "NUL.txt", kSo + "NUL.txt"},
        {kHyo + "\x8E\xA6_pr_cpm_3.rec", kHyo + "\x8E\xA6_pr_cpm_3.rec"},
        {"dir" + kSeparator + kHyo, kHyo},
        {kHyo + kSeparator + "r.txt", "r.txt"},
        {kSo + kSeparator + kSo + kSeparator, ""},
        {"a\x95", "a\x95"},
    };
    // With one-byte separators the last break sits just before the last name. For kSo, separator,
    // kSo, separator the path has 6 bytes and an empty last name, so the break is at 6 - 0 - 1 =
    // 5. A path that is its own last name has no break. The row "a\x95" ends in a lead byte
    // without its second byte, which still belongs to the name.
    for (const auto& c : cases) {
        EXPECT_EQ(LastName(c.path), c.lastName) << c.path;
        const bool whole = c.lastName == c.path;
        EXPECT_EQ(HasNameBreak(c.path), !whole) << c.path;
        EXPECT_EQ(FindLastNameBreak(c.path), whole ? std::string::npos : c.path.size() - c.lastName.size() - 1)
            << c.path;
    }
}

TEST(PathSyntax, EverySeparatorEndsANameInASingleByteCodePage)
{
    const ScopedCodePage single(CodePage::Kind::SingleByte);
    // In "a", separator, "b", separator, "c.txt" the separators are at 1 and 3, and the later one
    // must be found.
    for (const char separator : kNameBreaks) {
        const std::string path = std::string("a") + separator + "b" + separator + "c.txt";
        EXPECT_EQ(LastName(path), "c.txt") << path;
        EXPECT_EQ(FindLastNameBreak(path), 3u) << path;
        EXPECT_TRUE(HasNameBreak(path)) << path;
    }
    EXPECT_EQ(LastName("Records.txt"), "Records.txt");
    EXPECT_FALSE(HasNameBreak("Records.txt"));
    EXPECT_EQ(LastName(""), "");
}

}  // namespace
