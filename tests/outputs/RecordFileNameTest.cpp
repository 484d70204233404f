// Which stored names Delete may remove, in a double-byte code page: one character's second byte is no separator.
#include <gtest/gtest.h>

#include <string>

#include "outputs/RecordDeletion.h"
#include "platform/PathSyntax.h"
#include "support/ScopedCodePage.h"

namespace {

TEST(RecordFileName, DoubleByteNameIsPlainWhereverItsSecondBytesFall)
{
    const ScopedCodePage sjis(CodePage::Kind::ShiftJis);
    const std::string separator(1, kPathSeparator);
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"\x95\x5C\x8E\xA6_pr_cpm_3.rec", true},  // 表示_pr_cpm_3.rec
        {"\x83\x5C.rec", true},                   // ソ.rec
        {"\x94\x5C\x8F\x5C_ks_vq3.rec", true},    // 能十_ks_vq3.rec
        {"\x95\x5C" + separator + "x.rec", false},
        {".." + separator + "\x83\x5C.rec", false},
        {"\x83\x5C\x83", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
