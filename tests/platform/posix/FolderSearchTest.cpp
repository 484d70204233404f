// The folder search on Linux: the name order it visits a folder's entries in, and the open folder it lists and removes
// entries through, whatever has become of the folder's path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../NamesInOrder.h"
#include "platform/FileSearch.h"
#include "platform/FolderHandle.h"
#include "support/TempFolder.h"
#include "support/posix/OtherUser.h"

namespace {

namespace fs = std::filesystem;

class FolderSearch : public ::testing::Test {
protected:
    // The fixture writes the folder and then opens it, so the tests start with a handle that
    // already refers to a filled folder. A symbolic link can be made before its target exists,
    // which is why the reverse order does no harm to link.rec.
    void SetUp() override
    {
        // Written out of order, with names the pattern leaves out.
        for (std::size_t i = kNamesInOrder.size(); i-- > 0;) {
            if (kNamesInOrder[i] == "dir.rec")
                fs::create_directory(m_folder.path() / "dir.rec");
            else if (kNamesInOrder[i] == "link.rec")
                fs::create_symlink(m_folder.path() / "a.rec", m_folder.path() / "link.rec");
            else
                m_folder.Write(kNamesInOrder[i], "x");
        }
        // Neither name may turn up in a search for *.rec. The second holds ".rec" in the middle,
        // so it shows that the pattern has to match the whole name up to its end.
        m_folder.Write("notes.txt", "x");
        m_folder.Write("a.rec.bak", "x");
        // Open returns a std::error_code, which is true when it holds an error, so ASSERT_FALSE
        // here means that the folder was opened.
        ASSERT_FALSE(m_handle.Open(m_folder.path().string()));
    }

    // The names a search of the open folder visits, each with whether the listing called it a regular file.
    std::vector<std::pair<std::string, bool>> Visit(std::size_t maxEntries = FileSearch::kAllEntries)
    {
        std::vector<std::pair<std::string, bool>> visited;
        FileSearch search;
        // Success is expected for a limit of 0 as well: such a search starts without an error and
        // then visits nothing.
        EXPECT_FALSE(search.FindFile(m_handle, "*.rec", maxEntries));
        while (search.FindNextFile()) visited.emplace_back(search.GetFileName(), search.IsListedRegularFile());
        return visited;
    }

    // Members are destroyed in reverse order, so the handle goes before the temporary folder. Keep
    // this order when adding members.
    TempFolder m_folder;
    FolderHandle m_handle;
};

TEST_F(FolderSearch, VisitsTheMatchingEntriesInNameOrder)
{
    std::vector<std::pair<std::string, bool>> expected;
    // The flag describes the entry itself. A link is therefore expected as not regular, whatever
    // it points to.
    for (const std::string& name : kNamesInOrder) expected.emplace_back(name, name != "dir.rec" && name != "link.rec");

    EXPECT_EQ(Visit(), expected);
    // Each search lists the folder anew, from its start.
    EXPECT_EQ(Visit(), expected);
}

TEST_F(FolderSearch, KeepsOnlyTheFirstEntriesInNameOrder)
{
    // The limits run from nothing to one more than there are matching entries. The last one must
    // give the full list, so std::min caps the expected range to keep its end iterator inside
    // kNamesInOrder.
    for (const std::size_t kept :
         {std::size_t{0}, std::size_t{1}, std::size_t{4}, kNamesInOrder.size(), kNamesInOrder.size() + 1}) {
        std::vector<std::string> expected(
            kNamesInOrder.begin(),
            kNamesInOrder.begin() + static_cast<std::ptrdiff_t>(std::min(kept, kNamesInOrder.size())));
        std::vector<std::string> visited;
        for (const auto& [name, regular] : Visit(kept)) visited.push_back(name);
        EXPECT_EQ(visited, expected) << kept;
    }
}

TEST(FolderHandle, OpensFoldersAndLinksToThemAndGivesTheSystemsErrorForTheRest)
{
    const TempFolder folder;
    const fs::path root = folder.path();
    fs::create_directory(root / "folder");
    folder.Write("file", "x");
    fs::create_directory_symlink(root / "folder", root / "folder_link");
    fs::create_symlink(root / "gone", root / "dangling");
    fs::create_symlink(root / "loop_b", root / "loop_a");
    fs::create_symlink(root / "loop_a", root / "loop_b");

    // An empty error means that the open must succeed. Links are followed: one to a folder opens,
    // a dangling one gives the same error as a missing name, and two links that point at each
    // other give the system's loop error.
    const struct {
        const char* name;
        std::error_code error;
    } cases[] = {
        {"folder", {}},
        {"folder_link", {}},
        {"missing", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"dangling", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"file", std::make_error_code(std::errc::not_a_directory)},
        {"loop_a", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
    };
    for (const auto& c : cases) {
        FolderHandle handle;
        EXPECT_EQ(handle.Open((root / c.name).string()), c.error) << c.name;
        EXPECT_EQ(handle.IsOpen(), !c.error) << c.name;
    }
}

TEST(FolderHandle, FolderWithoutReadPermissionCannotBeOpened)
{
    const TempFolder folder;
    const fs::path records = folder.path() / "records";
    fs::create_directory(records);
    // The others get execute permission on the parent so that they can pass through it. Without it
    // the second open would still fail, and the first refusal would say nothing about the folder
    // itself.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(records, fs::perms::owner_write | fs::perms::owner_exec);

    // The switch of user lasts only as long as the lambda's scope, so the permissions below are
    // changed after otherUser has been destroyed.
    const auto openAsOtherUser = [&records] {
        const testing_support::ScopedOtherFileUser otherUser;
        EXPECT_TRUE(otherUser.IsActive());
        FolderHandle handle;
        const std::error_code error = handle.Open(records.string());
        EXPECT_EQ(handle.IsOpen(), !error);
        return error;
    };
    EXPECT_EQ(openAsOtherUser(), std::make_error_code(std::errc::permission_denied));
    // The bits are added to those already set: octal 0300 becomes 0705, which lets others read and
    // enter the folder.
    fs::permissions(records, fs::perms::owner_read | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    EXPECT_FALSE(openAsOtherUser());
}

TEST(FolderHandle, RemovesTheEntryOfTheFolderItHoldsWhateverBecameOfItsPath)
{
    const TempFolder folder;
    const fs::path listed = folder.path() / "records";
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directory(listed);
    fs::create_directory(elsewhere);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the folder is moved.
    std::ofstream(listed / "r.rec") << "listed";
    fs::create_directory(listed / "folder.rec");
    FolderHandle handle;
    ASSERT_FALSE(handle.Open(listed.string()));

    // The folder moved away and its path made a link to another folder holding a file of the same name.
    fs::rename(listed, folder.path() / "moved");
    std::ofstream(elsewhere / "r.rec") << "elsewhere";
    fs::create_directory_symlink(elsewhere, listed);

    // Both folders now hold an r.rec, so a removal that looked up the old path again would succeed
    // too, but on the wrong file. The two checks that follow tell these cases apart.
    EXPECT_FALSE(handle.RemoveEntry("r.rec"));
    EXPECT_FALSE(fs::exists(folder.path() / "moved" / "r.rec"));
    EXPECT_TRUE(fs::exists(elsewhere / "r.rec"));

    // The file of this name in the other folder still exists, so the error shows that the held
    // folder is searched. A subfolder is refused and left in place.
    EXPECT_EQ(handle.RemoveEntry("r.rec"), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(handle.RemoveEntry("folder.rec"), std::make_error_code(std::errc::is_a_directory));
    EXPECT_TRUE(fs::is_directory(folder.path() / "moved" / "folder.rec"));
    handle.Close();
    // After Close the entry is still there, but the handle no longer refers to a folder, and the
    // call has to report that instead of falling back on a path.
    EXPECT_EQ(handle.RemoveEntry("folder.rec"), std::make_error_code(std::errc::bad_file_descriptor));
}

}  // namespace
