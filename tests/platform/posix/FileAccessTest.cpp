// Reading the start of a file never waits and reads nothing but regular files. Each case that a blocking open or
// read would hang on runs under the suite's time limit, so a regression fails instead of stalling the run.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/FileAccess.h"
#include "platform/FolderHandle.h"
#include "support/ModFolder.h"
#include "support/posix/OpenWatch.h"
#include "support/posix/UnusualEntries.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 16;
constexpr char kUntouched = '\x55';

class FileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zentrik-access-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    [[nodiscard]] std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }

    // Reads the entry by its path into a buffer of kUntouched bytes; returns the count and leaves the buffer in
    // `buffer`.
    std::size_t Read(const std::string& path)
    {
        buffer.fill(kUntouched);
        return ReadFileStart(path, buffer.data(), buffer.size());
    }

    // The same, by its name in the folder opened as a descriptor, as the scan reads; `listedRegular` as the folder's
    // listing would have called the entry.
    std::size_t ReadInFolder(const std::string& name, bool listedRegular = false)
    {
        buffer.fill(kUntouched);
        FolderHandle folder;
        EXPECT_FALSE(folder.Open(m_folder.string()));
        return ReadFileStartAt(folder, name.c_str(), listedRegular, buffer.data(), buffer.size());
    }

    [[nodiscard]] bool BufferUntouchedFrom(std::size_t from) const
    {
        for (std::size_t i = from; i < buffer.size(); ++i) {
            if (buffer[i] != kUntouched)
                return false;
        }
        return true;
    }

    fs::path m_folder;
    std::array<char, kBufferSize> buffer{};
};

TEST_F(FileAccess, RegularFilesAndLinksToThemAreReadUpToTheBuffer)
{
    Write("short", "abc");
    Write("long", std::string(40, 'x'));
    fs::create_symlink(m_folder / "short", m_folder / "link");

    EXPECT_EQ(Read(PathOf("short")), 3u);
    EXPECT_EQ(std::string(buffer.data(), 3), "abc");
    EXPECT_TRUE(BufferUntouchedFrom(3));
    EXPECT_EQ(Read(PathOf("link")), 3u);
    EXPECT_EQ(std::string(buffer.data(), 3), "abc");
    EXPECT_EQ(Read(PathOf("long")), kBufferSize);
    EXPECT_EQ(std::string(buffer.data(), kBufferSize), std::string(kBufferSize, 'x'));
    EXPECT_EQ(ReadInFolder("short", true), 3u);
    EXPECT_EQ(std::string(buffer.data(), 3), "abc");
    EXPECT_EQ(ReadInFolder("link"), 3u);
    EXPECT_EQ(std::string(buffer.data(), 3), "abc");
    EXPECT_TRUE(BufferUntouchedFrom(3));
}

TEST_F(FileAccess, EverythingElseReadsAsEmptyWithoutWaiting)
{
    using testing_support::FifoWriter;
    using testing_support::MakeFifo;
    using testing_support::ScopedSilentStdin;

    ASSERT_TRUE(MakeFifo(PathOf("pipe")));
    ASSERT_TRUE(MakeFifo(PathOf("pipe_with_writer")));
    const FifoWriter writer(PathOf("pipe_with_writer"));
    ASSERT_TRUE(writer.isOpen());
    const ScopedSilentStdin silentStdin;
    ASSERT_TRUE(silentStdin.isActive());
    fs::create_symlink("/dev/stdin", m_folder / "stdin");
    fs::create_symlink(m_folder / "pipe", m_folder / "link_to_pipe");
    fs::create_symlink("/dev/zero", m_folder / "zero");
    fs::create_symlink(m_folder / "missing", m_folder / "dangling");
    fs::create_directory(m_folder / "folder");
    Write("empty", "");

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = PathOf("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const char* name : {"pipe", "pipe_with_writer", "stdin", "link_to_pipe", "zero", "dangling", "folder", "empty",
                             "socket", "missing"}) {
        EXPECT_EQ(Read(PathOf(name)), 0u) << name;
        EXPECT_TRUE(BufferUntouchedFrom(0)) << name;
        EXPECT_EQ(ReadInFolder(name), 0u) << name;
        EXPECT_TRUE(BufferUntouchedFrom(0)) << name;
    }
    // A regular file of the listing swapped for a pipe before the read: the read still cannot wait.
    for (const char* name : {"pipe", "pipe_with_writer", "stdin", "link_to_pipe"}) {
        EXPECT_EQ(ReadInFolder(name, true), 0u) << name;
        EXPECT_TRUE(BufferUntouchedFrom(0)) << name;
    }
    ::close(listener);
}

// Opening some devices has side effects, so an entry is opened only once it is known to be a regular file: asked
// through the link when the listing did not call it regular, and never through a link when it did.
TEST_F(FileAccess, WhatIsNoRegularFileIsNeverOpened)
{
    using testing_support::OpenWatch;
    Write("file", "abc");
    ASSERT_TRUE(testing_support::MakeFifo(PathOf("pipe")));
    fs::create_symlink(m_folder / "pipe", m_folder / "link_to_pipe");
    fs::create_symlink(m_folder / "file", m_folder / "link_to_file");
    OpenWatch pipeOpens(PathOf("pipe"));
    OpenWatch fileOpens(PathOf("file"));
    ASSERT_TRUE(pipeOpens.isWatching());
    ASSERT_TRUE(fileOpens.isWatching());

    const struct {
        const char* how;
        std::function<std::size_t()> read;
    } pipeReads[] = {
        {"by path", [&] { return Read(PathOf("pipe")); }},
        {"by path through a link", [&] { return Read(PathOf("link_to_pipe")); }},
        {"listed as a pipe", [&] { return ReadInFolder("pipe"); }},
        {"listed as a link", [&] { return ReadInFolder("link_to_pipe"); }},
        {"listed regular, a link since", [&] { return ReadInFolder("link_to_pipe", true); }},
    };
    for (const auto& c : pipeReads) {
        EXPECT_EQ(c.read(), 0u) << c.how;
        EXPECT_FALSE(pipeOpens.SawOpen()) << c.how;
    }

    // The watch sees what is opened: the file itself, and the file behind a link that the listing did not call
    // regular. A link that the listing called a regular file is not followed, even to a file.
    EXPECT_EQ(ReadInFolder("link_to_file"), 3u);
    EXPECT_TRUE(fileOpens.SawOpen());
    EXPECT_EQ(Read(PathOf("link_to_file")), 3u);
    EXPECT_TRUE(fileOpens.SawOpen());
    EXPECT_EQ(ReadInFolder("link_to_file", true), 0u);
    EXPECT_FALSE(fileOpens.SawOpen());
}

// What the command line checks before it uses a mod folder: a folder, or a link to one, and nothing else, and for
// anything else why not.
TEST_F(FileAccess, FolderOnlyForAnExistingFolderOrALinkToOne)
{
    const testing_support::ModFolder mod;
    const std::filesystem::path root = mod.path();
    std::ofstream(root / "file.txt") << "x";
    std::filesystem::create_directory_symlink(root / "system", root / "folder-link");
    std::filesystem::create_symlink(root / "file.txt", root / "file-link");
    std::filesystem::create_symlink(root / "gone", root / "dangling-link");

    const std::error_condition folder;
    const struct {
        std::string path;
        std::error_condition error;
    } cases[] = {
        {mod.path(), folder},
        {mod.Records().string(), folder},
        {(root / "folder-link").string(), folder},
        {(root / "file.txt").string(), std::errc::not_a_directory},
        {(root / "file-link").string(), std::errc::not_a_directory},
        {(root / "dangling-link").string(), std::errc::no_such_file_or_directory},
        {(root / "missing").string(), std::errc::no_such_file_or_directory},
        {(root / "file.txt/inside").string(), std::errc::not_a_directory},
        {"/" + std::string(5000, 'x'), std::errc::filename_too_long},
        {"", std::errc::no_such_file_or_directory},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderError(c.path).default_error_condition(), c.error) << c.path;
}

}  // namespace
