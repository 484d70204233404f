/*
 * Deletes record files in temporary mod folders and checks which files are left and which error
 * comes back. Each deletion goes through the folder handle that the catalogue opened during its
 * scan, so the scan has to come first. The tests cover names that must be refused, names with
 * control characters, and a folder that moves after the scan.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "outputs/OutputMessages.h"
#include "outputs/RecordDeletion.h"
#include "platform/FolderHandle.h"
#include "support/ModFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ModFolder;
using testing_support::RecordBlock;

TEST(RecordDeletion, PlainFileNamesOnly)
{
    struct Case {
        std::string name;
        bool plain;
    };
    // The last name is built with its length of 6, because a plain literal would end at the
    // embedded zero and test just "x".
    const Case cases[] = {
        {"st1_ks_vq3.rec", true},
        {".rec", true},
        {"a..rec", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.rec", false},
        {"sub/x.rec", false},
        {"/x.rec", false},
        {std::string("x\0.rec", 6), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "\"" << c.name << "\"";
}

// The records folder as the scan listed it, held open by the catalogue.
class ListedRecords {
public:
    // A false result means the scan had no error. The check is non-fatal because a fatal one can't
    // be used in a constructor.
    explicit ListedRecords(const ModFolder& mod) { EXPECT_FALSE(m_catalogue.ScanRecords(mod.path())); }

    [[nodiscard]] const FolderHandle& folder() const { return m_catalogue.ListedFolder(); }
    [[nodiscard]] int rows() const { return m_table.GetRowCount(); }

private:
    // Declared before the catalogue, whose constructor is given this list.
    RecordRowList m_table;
    RecordCatalogue m_catalogue{m_table, [] {}};
};

TEST(RecordDeletion, RemovesOnlyTheNamedRecordFileByItsExactName)
{
    ModFolder mod;
    mod.WriteMany(3, "m");
    // The second file has question marks where this name has its three control characters.
    // Deleting by a cleaned-up form of the name would hit the wrong file.
    const std::string forged = "x\nst9 ---> vq3\r\x7F_ks_vq3.rec";
    mod.Write(forged, RecordBlock(1));
    mod.Write("x?st9 ---> vq3??_ks_vq3.rec", RecordBlock(1));
    const ListedRecords listed(mod);
    EXPECT_EQ(RecordFilePath(mod.path(), "m1_ks_vq3.rec"), mod.path() + "/system/records/m1_ks_vq3.rec");

    EXPECT_FALSE(DeleteRecordFile(listed.folder(), "m1_ks_vq3.rec"));
    EXPECT_FALSE(DeleteRecordFile(listed.folder(), forged));

    EXPECT_TRUE(fs::exists(mod.Records() / "m0_ks_vq3.rec"));
    EXPECT_FALSE(fs::exists(mod.Records() / "m1_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(mod.Records() / "m2_ks_vq3.rec"));
    EXPECT_FALSE(fs::exists(mod.Records() / forged));
    EXPECT_TRUE(fs::exists(mod.Records() / "x?st9 ---> vq3??_ks_vq3.rec"));
}

TEST(RecordDeletion, FailuresTouchNothingAndCarryTheSystemsSentence)
{
    ModFolder mod;
    std::ofstream(fs::path(mod.path()) / "system" / "outside.rec") << "keep";
    fs::create_directory(mod.Records() / "folder.rec");
    const ListedRecords listed(mod);
    struct Case {
        std::string name;
        std::errc error;
    };
    // "../outside.rec" does exist, one level above the records folder, so following the dots would
    // remove it and the check after the loop would notice.
    const Case cases[] = {
        {"gone_ks_vq3.rec", std::errc::no_such_file_or_directory},
        {"../outside.rec", std::errc::invalid_argument},
        {"..", std::errc::invalid_argument},
        {"", std::errc::invalid_argument},
        {"folder.rec", std::errc::is_a_directory},
    };
    for (const Case& c : cases) {
        const std::error_code error = DeleteRecordFile(listed.folder(), c.name);
        EXPECT_EQ(error, std::make_error_code(c.error)) << c.name << ": " << error.message();
    }
    EXPECT_TRUE(fs::exists(fs::path(mod.path()) / "system" / "outside.rec"));
    EXPECT_TRUE(fs::is_directory(mod.Records() / "folder.rec"));

    const std::string path = RecordFilePath(mod.path(), "gone_ks_vq3.rec");
    EXPECT_EQ(FileErrorText(path, DeleteRecordFile(listed.folder(), "gone_ks_vq3.rec")),
              "Error : \"" + path + "\" -> No such file or directory");
}

// Between the scan and the deletion the records folder is renamed and its path made a link to another folder that
// holds a file of the same name: the file that goes is the one listed.
TEST(RecordDeletion, RemovesTheListedFileWhereverItsFolderWent)
{
    ModFolder mod;
    mod.WriteMany(2, "m");
    const ModFolder other;
    other.WriteMany(2, "m");
    // The scan has to run before the rename, while the path still leads to the original folder.
    const ListedRecords listed(mod);
    ASSERT_EQ(listed.rows(), 2);
    const fs::path moved = mod.Records().parent_path() / "moved";
    fs::rename(mod.Records(), moved);
    fs::create_directory_symlink(other.Records(), mod.Records());

    // Both folders hold m1_ks_vq3.rec. Resolving the path again would follow the link and remove
    // the copy in the other folder.
    EXPECT_FALSE(DeleteRecordFile(listed.folder(), "m1_ks_vq3.rec"));

    EXPECT_FALSE(fs::exists(moved / "m1_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(moved / "m0_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(other.Records() / "m0_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(other.Records() / "m1_ks_vq3.rec"));
}

}  // namespace
