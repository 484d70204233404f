// The system's code page under Wine's Japanese locale (LC_ALL=ja_JP.SJIS, given by the test's registration): 932, its
// lead bytes as the system names them, record titles searched for separators character by character, and the file
// services on names whose second bytes look like separators.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h makes FindNextFile a name for FindNextFileA; in this file it is the folder search's own member.
#undef FindNextFile

#include <set>
#include <string>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "catalogue/RecordTitle.h"
#include "outputs/RecordDeletion.h"
#include "outputs/ReportFileWriter.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/FileStore.h"
#include "platform/FolderHandle.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/win32/SystemFile.h"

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

// Windows' own file calls on names in code page 932, whose second bytes include the backslash's 0x5C.
class Cp932Files : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 932u); }

    // The names in `folder`, as the system lists them.
    static std::set<std::string> Entries(const std::string& folder)
    {
        std::set<std::string> names;
        WIN32_FIND_DATAA found{};
        const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..")
                names.insert(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }
};

const std::string kHyo = "\x95\x5C";  // 表
const std::string kShi = "\x8E\xA6";  // 示
const std::string kSo = "\x83\x5C";   // ソ

TEST_F(Cp932Files, RecordWhoseNameHasABackslashSecondByteIsListedAndDeleted)
{
    testing_support::ModFolder mod;
    const std::string records = mod.Records().string();
    const std::vector<std::string> names = {kHyo + kShi + "_pr_cpm_3.rec", kSo + ".rec"};
    for (const std::string& name : names)
        ASSERT_TRUE(testing_support::WriteSystemFile(records + "\\" + name, testing_support::RecordBlock(1234)));
    RecordRowList table;
    RecordCatalogue catalogue(table, [] {});
    ASSERT_FALSE(catalogue.ScanRecords(mod.path()));
    ASSERT_EQ(table.GetRowCount(), 2);
    for (const std::string& name : names) EXPECT_FALSE(DeleteRecordFile(catalogue.ListedFolder(), name)) << name;
    EXPECT_TRUE(Entries(records).empty());
}

// A folder whose name ends in 表 ends in the byte 0x5C, which is no separator to strip or to join by.
TEST_F(Cp932Files, FolderWhoseNameEndsInABackslashSecondByteIsOpenedAndListed)
{
    const TempFolder base;
    const std::string folder = base.path().string() + "\\" + kHyo;
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(testing_support::WriteSystemFile(folder + "\\r.rec", "x"));
    FolderHandle handle;
    ASSERT_FALSE(handle.Open(folder));
    FileSearch search;
    ASSERT_FALSE(search.FindFile(handle, "*.rec"));
    ASSERT_TRUE(search.FindNextFile());
    EXPECT_EQ(search.GetFileName(), "r.rec");
    EXPECT_FALSE(handle.RemoveEntry("r.rec"));
    EXPECT_TRUE(Entries(folder).empty());
}

// Each report is written through a new file in its folder, synced, then moved to its name: a name that is no device
// and a folder that is the one named.
TEST_F(Cp932Files, ReportWhoseNameHasABackslashSecondByteIsSavedThroughANewFile)
{
    const TempFolder base;
    const std::string root = base.path().string();
    ASSERT_TRUE(CreateDirectoryA((root + "\\" + kHyo).c_str(), nullptr));
    int syncs = 0;
    const DurableSync previous = ReplaceDurableSync([&syncs](int) {
        ++syncs;
        return std::error_code();
    });
    const struct {
        std::string folder;
        std::string name;
    } cases[] = {
        {root, kHyo + ".txt"}, {root, kSo + ".txt"},          {root, kSo + "NUL.txt"},
        {root, kSo + "NUL"},   {root + "\\" + kHyo, "r.txt"}, {root + "\\" + kHyo, kSo + kHyo + ".txt"},
    };
    for (const auto& c : cases) {
        const std::string path = c.folder + "\\" + c.name;
        syncs = 0;
        EXPECT_FALSE(WriteReportFile("one\ntwo", path)) << path;
        EXPECT_EQ(syncs, 1) << path;
        EXPECT_EQ(testing_support::ReadSystemFile(path), "one\r\ntwo") << path;
        EXPECT_EQ(Entries(c.folder).count(c.name), 1u) << path;
    }
    ReplaceDurableSync(previous);
    EXPECT_EQ(Entries(root).size(), 5u);
    EXPECT_EQ(Entries(root + "\\" + kHyo).size(), 2u);
}

}  // namespace
