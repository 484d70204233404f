#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FileAccess.h"
#include "support/ModFolder.h"

namespace {

// What the command line checks before it uses a mod folder: a folder, or a link to one, and nothing else.
TEST(FileAccess, IsFolderOnlyForAnExistingFolderOrALinkToOne)
{
    const testing_support::ModFolder mod;
    const std::filesystem::path root = mod.path();
    std::ofstream(root / "file.txt") << "x";
    std::filesystem::create_directory_symlink(root / "system", root / "folder-link");
    std::filesystem::create_symlink(root / "file.txt", root / "file-link");
    std::filesystem::create_symlink(root / "gone", root / "dangling-link");

    const struct {
        std::string path;
        bool folder;
    } cases[] = {
        {mod.path(), true},
        {mod.Records().string(), true},
        {(root / "folder-link").string(), true},
        {(root / "file.txt").string(), false},
        {(root / "file-link").string(), false},
        {(root / "dangling-link").string(), false},
        {(root / "missing").string(), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFolder(c.path), c.folder) << c.path;
}

}  // namespace
