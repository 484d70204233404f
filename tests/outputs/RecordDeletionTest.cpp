/*
 * Checks deletion of record files by bare name, using real files in a ModFolder. The name test
 * comes first on its own, then a successful removal, then failures, whose error codes finally
 * become the message text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "outputs/OutputMessages.h"
#include "outputs/RecordDeletion.h"
#include "support/ModFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ModFolder;

TEST(RecordDeletion, PlainFileNamesOnly)
{
    struct Case {
        std::string name;
        bool plain;
    };
    // Dots are refused only when they are the whole name or part of a path, so "a..rec" passes.
    // The explicit length 6 keeps the embedded NUL; without it the string would end at "x", a
    // plain name.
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

TEST(RecordDeletion, RemovesOnlyTheNamedRecordFile)
{
    ModFolder mod;
    mod.WriteMany(3, "m");
    EXPECT_EQ(RecordFilePath(mod.path(), "m1_ks_vq3.rec"), mod.path() + "/system/records/m1_ks_vq3.rec");

    // False means an empty error_code, so the removal succeeded.
    EXPECT_FALSE(DeleteRecordFile(mod.path(), "m1_ks_vq3.rec"));

    EXPECT_TRUE(fs::exists(mod.Records() / "m0_ks_vq3.rec"));
    EXPECT_FALSE(fs::exists(mod.Records() / "m1_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(mod.Records() / "m2_ks_vq3.rec"));
}

TEST(RecordDeletion, FailuresTouchNothingAndCarryTheSystemsSentence)
{
    ModFolder mod;
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // "../outside.rec", which leads to it from the records folder, is tried.
    std::ofstream(fs::path(mod.path()) / "system" / "outside.rec") << "keep";
    fs::create_directory(mod.Records() / "folder.rec");
    struct Case {
        std::string name;
        std::errc error;
    };
    const Case cases[] = {
        {"gone_ks_vq3.rec", std::errc::no_such_file_or_directory},
        {"../outside.rec", std::errc::invalid_argument},
        {"..", std::errc::invalid_argument},
        {"", std::errc::invalid_argument},
        {"folder.rec", std::errc::is_a_directory},
    };
    for (const Case& c : cases) {
        const std::error_code error = DeleteRecordFile(mod.path(), c.name);
        // Two error_codes are equal only if value and category both match, so the result must be
        // in the generic category.
        EXPECT_EQ(error, std::make_error_code(c.error)) << c.name << ": " << error.message();
    }
    EXPECT_TRUE(fs::exists(fs::path(mod.path()) / "system" / "outside.rec"));
    EXPECT_TRUE(fs::is_directory(mod.Records() / "folder.rec"));

    const std::string path = RecordFilePath(mod.path(), "gone_ks_vq3.rec");
    EXPECT_EQ(FileErrorText(path, DeleteRecordFile(mod.path(), "gone_ks_vq3.rec")),
              "Error : \"" + path + "\" -> No such file or directory");
}

}  // namespace
