/*
 * Runs RecordCatalogue against real POSIX folders, including ones that are missing, replaced by
 * something else or unreadable. Here ScanRecords also reports an error code: a folder that does
 * not exist counts as an empty catalogue without error, while one that denies listing gives
 * permission_denied. Files are visited in a fixed order, so the tests can name the exact rows, and
 * the files that fall past the limit. Each row's fileIndex leads to the exact file name in the
 * global g_recordFileNames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "support/ModFolder.h"
#include "support/posix/OtherUser.h"

namespace fs = std::filesystem;
using testing_support::RecordBlock;

namespace {

class RecordCatalogueTest : public ::testing::Test {
protected:
    // Expects success as well; a test that awaits an error calls ScanRecords itself.
    void Scan() { EXPECT_FALSE(m_catalogue.ScanRecords(m_mod.path())); }

    // Gives the map column in row order, which shows the order of the visit.
    [[nodiscard]] std::vector<std::string> MapNames() const
    {
        std::vector<std::string> names;
        for (const auto& row : m_table.rows()) names.push_back(row.texts[0]);
        return names;
    }

    testing_support::ModFolder m_mod;
    RecordRowList m_table;
    int m_limitMessages = 0;
    RecordCatalogue m_catalogue{m_table, [this] { ++m_limitMessages; }};
};

TEST_F(RecordCatalogueTest, MissingOrEmptyFolderGivesNoRowsAndNoMessage)
{
    const fs::path system = fs::path(m_mod.path()) / "system";
    // Each in place of the records folder: an empty one, then no folder at all in five ways.
    const std::function<void()> folders[] = {
        [&] { fs::create_directory(m_mod.Records()); },
        [] {},
        [&] { fs::remove_all(system); },
        [&] { std::ofstream(m_mod.Records()) << "not a folder"; },
        [&] { fs::create_symlink(system / "gone", m_mod.Records()); },
        [&] { fs::create_symlink(m_mod.Records(), m_mod.Records()); },
    };
    // Each round first fills the table with two rows, so a count of 0 afterwards shows that the
    // scan cleared it and did not just leave it empty.
    for (std::size_t i = 0; i < std::size(folders); ++i) {
        m_mod.ClearRecords();
        m_mod.WriteMany(2, "m");
        Scan();
        ASSERT_EQ(m_table.GetRowCount(), 2);
        fs::remove_all(m_mod.Records());
        // The records folder has to be gone by now, because a file or link is created under the
        // same name.
        folders[i]();
        Scan();
        EXPECT_EQ(m_table.GetRowCount(), 0) << i;
        // Only case 0 has a real folder to hold open; in the five others the handle must be
        // closed, even though the previous scan had opened one.
        EXPECT_EQ(m_catalogue.ListedFolder().IsOpen(), i == 0) << i;
    }
    EXPECT_EQ(m_limitMessages, 0);
}

// As any user: the folder's permissions bind even when the suite runs as root.
TEST_F(RecordCatalogueTest, FolderThatCannotBeListedGivesNoRowsAndTheSystemsError)
{
    m_mod.WriteMany(2, "m");
    // The other user needs execute permission here to pass through to the records folder; "add"
    // leaves the remaining bits alone.
    fs::permissions(m_mod.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    const auto scanAsOtherUser = [this] {
        // Lasts for one call of the lambda, so the permission changes between the scans run as the
        // original user.
        const testing_support::ScopedOtherFileUser otherUser;
        EXPECT_TRUE(otherUser.IsActive());
        return m_catalogue.ScanRecords(m_mod.path());
    };
    // Replaces all bits: the owner keeps write and execute, and others get nothing.
    fs::permissions(m_mod.Records(), fs::perms::owner_write | fs::perms::owner_exec);

    EXPECT_EQ(scanAsOtherUser(), std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(m_table.GetRowCount(), 0);
    EXPECT_FALSE(m_catalogue.ListedFolder().IsOpen());

    // Others need read to list the names and execute to reach the files behind them. With the bits
    // from before, this makes mode 0705.
    fs::permissions(m_mod.Records(), fs::perms::owner_read | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    EXPECT_FALSE(scanAsOtherUser());
    EXPECT_EQ(m_table.GetRowCount(), 2);
}

TEST_F(RecordCatalogueTest, FilesAreVisitedInNameOrderWithAsciiLettersUpperCased)
{
    // Created out of order, so that the expected order cannot come from the order of creation.
    for (const char* map : {"zeta", "_under", "Beta", "alpha", "[x]", "\xC9t\xE9", "beta2", "0num"})
        m_mod.Write(std::string(map) + "_ks_vq3.rec", RecordBlock(1));
    // The key is the whole file name: "BETA2_" precedes "BETA_" because "2" is below "_".
    // Upper-casing puts Z (5A) before "[" (5B) and "_" (5F), where a lower-case z (7A) would
    // follow them. Bytes from 80 up compare as unsigned and come last.
    const std::vector<std::string> expected = {"0num", "alpha", "beta2", "Beta", "zeta", "[x]", "_under", "\xC9t\xE9"};

    Scan();
    EXPECT_EQ(MapNames(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(g_recordFileNames[i], expected[i] + "_ks_vq3.rec");
    // A repeated scan must start from an empty table and give the same order again.
    Scan();
    EXPECT_EQ(MapNames(), expected);
}

// A file name may hold any byte but '/' and NUL: the row shows each control byte as "?", so that no text built from
// it gains a line, and the name table keeps the exact name for deletion.
TEST_F(RecordCatalogueTest, ControlBytesInAFileNameShowAsQuestionMarksAndTheNameIsKeptExactly)
{
    const std::string name = "x\nst9 ---> vq3 -> Kestro\r\t\x7F_ks_vq3.rec";
    m_mod.Write(name, RecordBlock(1));
    Scan();
    ASSERT_EQ(m_table.GetRowCount(), 1);
    EXPECT_EQ(m_table.rows()[0].texts,
              (RecordTexts{"x?st9 ---> vq3 -> Kestro???", "vq3", "Kestro", "None", "None", "0:00.001"}));
    EXPECT_EQ(g_recordFileNames[0], name);
}

TEST_F(RecordCatalogueTest, EveryRowLeadsToItsOwnFile)
{
    m_mod.Write("st1_ks_vq3.rec", RecordBlock(83456));
    m_mod.Write("arena_pr_cpm_3.REC", RecordBlock(61001));
    m_mod.Write("broken_ks_vq3.rec", std::string("\x01\x00", 2));
    m_mod.Write("notes.txt", RecordBlock(1));
    m_mod.Write("old.rec.bak", RecordBlock(1));
    // Matched by its name alone, the directory takes a row and an index like a file, but its texts
    // are the error.
    fs::create_directory(m_mod.Records() / "folder.rec");
    Scan();

    ASSERT_EQ(m_table.GetRowCount(), 4);
    std::set<std::string> names;
    for (const auto& row : m_table.rows()) {
        const std::string& name = g_recordFileNames[static_cast<std::size_t>(row.fileIndex)];
        names.insert(name);
        if (name == "st1_ks_vq3.rec") {
            EXPECT_EQ(row.texts, (RecordTexts{"st1", "vq3", "Kestro", "None", "None", "1:23.456"}));
        } else if (name == "arena_pr_cpm_3.REC") {
            EXPECT_EQ(row.texts[2], "Pennantrun");
            EXPECT_EQ(row.texts[5], "1:01.001");
        } else {
            for (const std::string& text : row.texts) EXPECT_EQ(text, "CRC error") << name;
        }
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"st1_ks_vq3.rec", "arena_pr_cpm_3.REC", "broken_ks_vq3.rec", "folder.rec"}));
    // Indexes run without gaps, so the unreadable entries use up a slot too.
    for (int i = 0; i < m_table.GetRowCount(); ++i) EXPECT_EQ(m_table.rows()[static_cast<std::size_t>(i)].fileIndex, i);
}

TEST_F(RecordCatalogueTest, RowLimit)
{
    struct Case {
        int files;
        int rows;
        int messages;
    };
    for (const Case& c : {Case{1024, 1024, 0}, Case{1025, 1025, 1}, Case{1030, 1025, 1}}) {
        m_mod.ClearRecords();
        // Without this, names from the case before would still be in the table and could hide a
        // scan that stores none.
        g_recordFileNames.fill(std::string());
        m_limitMessages = 0;
        m_mod.WriteMany(c.files, "m");
        // The message comes once per scan, not once per surplus file: 1030 files leave out five
        // and still give one.
        Scan();
        EXPECT_EQ(m_table.GetRowCount(), c.rows) << c.files;
        EXPECT_EQ(m_limitMessages, c.messages) << c.files;
        const auto& rows = m_table.rows();
        for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), kMaxRecordFiles); ++i)
            EXPECT_EQ(g_recordFileNames[i], rows[i].texts[0] + "_ks_vq3.rec") << c.files;
        // For 1025 rows the last index is 1024, one more than the 1024 files that raise no
        // message.
        EXPECT_EQ(rows.back().fileIndex, c.rows - 1);
    }
    // The files past the limit are the last in name order: "M9_" comes after "M99", which comes after "M999".
    std::set<std::string> maps;
    // Reads the table left by the last case, with 1030 files. A set size of 1025 shows that no map
    // appears twice; the five missing are 1030 - 1025, which makes m996 the last one shown.
    for (const auto& row : m_table.rows()) maps.insert(row.texts[0]);
    EXPECT_EQ(maps.size(), 1025u);
    for (const char* last : {"m9", "m99", "m999", "m998", "m997"}) EXPECT_EQ(maps.count(last), 0u) << last;
    EXPECT_EQ(maps.count("m996"), 1u);
    // The first index past the table and a negative one must both give no name instead of reading
    // outside it.
    EXPECT_FALSE(RecordCatalogue::FileNameOf(kMaxRecordFiles).has_value());
    EXPECT_FALSE(RecordCatalogue::FileNameOf(-1).has_value());
}

TEST_F(RecordCatalogueTest, SecondScanWithFewerFilesShowsOnlyTheNewRows)
{
    m_mod.WriteMany(5, "first");
    Scan();
    ASSERT_EQ(m_table.GetRowCount(), 5);
    m_mod.ClearRecords();
    m_mod.WriteMany(2, "second");
    Scan();
    ASSERT_EQ(m_table.GetRowCount(), 2);
    for (const auto& row : m_table.rows()) {
        EXPECT_EQ(row.texts[0].rfind("second", 0), 0u);
        // Rebuilding the file name from the map column shows that the slots hold the second scan's
        // names and not the "first" ones.
        EXPECT_EQ(g_recordFileNames[static_cast<std::size_t>(row.fileIndex)], row.texts[0] + "_ks_vq3.rec");
    }
}

}  // namespace
