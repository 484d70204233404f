/*
 * Runs RecordCatalogue over real files in a ModFolder and checks the rows it puts into a
 * RecordRowList. Each row carries a fileIndex into the global g_recordFileNames, so the tests
 * follow a row back to its file name and compare the two. That table outlives a single scan, which
 * is why the limit test blanks it between cases. Two plain tests at the end pin FileSearch's
 * wildcard matching and title cutting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "platform/FileSearch.h"
#include "support/ModFolder.h"

namespace fs = std::filesystem;
using testing_support::RecordBlock;

namespace {

class RecordCatalogueTest : public ::testing::Test {
protected:
    void Scan() { m_catalogue.ScanRecords(m_mod.path()); }

    testing_support::ModFolder m_mod;
    RecordRowList m_table;
    int m_limitMessages = 0;
    // Declared last because it is built from m_table and its callback writes m_limitMessages; both
    // must exist before it and outlive it.
    RecordCatalogue m_catalogue{m_table, [this] { ++m_limitMessages; }};
};

TEST_F(RecordCatalogueTest, MissingOrEmptyFolderGivesNoRowsAndNoMessage)
{
    Scan();
    EXPECT_EQ(m_table.GetRowCount(), 0);
    // The first scan met an empty folder; this makes the second one meet a missing folder.
    fs::remove_all(fs::path(m_mod.path()) / "system");
    Scan();
    EXPECT_EQ(m_table.GetRowCount(), 0);
    EXPECT_EQ(m_limitMessages, 0);
}

TEST_F(RecordCatalogueTest, EveryRowLeadsToItsOwnFile)
{
    m_mod.Write("st1_ks_vq3.rec", RecordBlock(83456));
    m_mod.Write("arena_pr_cpm_3.REC", RecordBlock(61001));
    // The explicit length 2 keeps the NUL byte, which would otherwise end the literal after one
    // byte.
    m_mod.Write("broken_ks_vq3.rec", std::string("\x01\x00", 2));
    m_mod.Write("notes.txt", RecordBlock(1));
    m_mod.Write("old.rec.bak", RecordBlock(1));
    // A directory matches *.rec as well, so it counts as the fourth row and shows the error text
    // in all columns.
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
        // The cases reuse the same file names, so a name left from the previous case could satisfy
        // the comparison below even if this scan stored nothing.
        g_recordFileNames.fill(std::string());
        m_limitMessages = 0;
        m_mod.WriteMany(c.files, "m");
        Scan();
        EXPECT_EQ(m_table.GetRowCount(), c.rows) << c.files;
        EXPECT_EQ(m_limitMessages, c.messages) << c.files;
        const auto& rows = m_table.rows();
        // With 1025 rows the last one has no slot in the name table, so the comparison stops at
        // kMaxRecordFiles.
        for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), kMaxRecordFiles); ++i)
            EXPECT_EQ(g_recordFileNames[i], rows[i].texts[0] + "_ks_vq3.rec") << c.files;
        EXPECT_EQ(rows.back().fileIndex, c.rows - 1);
    }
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
        // rfind with position 0 is a prefix test: it yields 0 only if the text starts with
        // "second".
        EXPECT_EQ(row.texts[0].rfind("second", 0), 0u);
        EXPECT_EQ(g_recordFileNames[static_cast<std::size_t>(row.fileIndex)], row.texts[0] + "_ks_vq3.rec");
    }
}

// The star may stand for nothing (".rec") and must be able to take an earlier ".rec"
// ("x.rec.rec"). Letter case is ignored for ASCII only: byte C9 does not match E9.
TEST(FileSearch, WildcardMatchesCaseInsensitively)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    for (const Case& c :
         {Case{"a.rec", "*.rec", true}, Case{"A.REC", "*.rec", true}, Case{".rec", "*.rec", true},
          Case{"a.rec.bak", "*.rec", false}, Case{"a.re", "*.rec", false}, Case{"a.recx", "*.rec", false},
          Case{"x.rec.rec", "*.rec", true}, Case{"\xC9.rec", "*.rec", true}, Case{"\xC9", "\xE9", false},
          Case{"ab", "a?", true}, Case{"rec", "*.rec", false}, Case{"", "*", true}, Case{"any", "*", true},
          Case{"abc", "a*c", true}, Case{"abd", "a*c", false}, Case{"a.rec", "*.?ec", true}}) {
        EXPECT_EQ(FileSearch::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
    }
}

// The cut is at the last dot, so "st1.beta_ks_vq3.rec" keeps its first one and ".rec" leaves an
// empty title.
TEST(FileSearch, TitleIsTheNameWithoutItsLastExtension)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"st1_ks_vq3.rec", "st1_ks_vq3"},
        {"st1.beta_ks_vq3.rec", "st1.beta_ks_vq3"},
        {"noextension", "noextension"},
        {".rec", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(FileSearch::TitleOf(name), title) << name;
}

}  // namespace
