// Reading the player name and record files from entries that are no regular file on Linux: a pipe with a writer
// that never writes, the terminal's standard input, a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalogue/PlayerName.h"
#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordFileReader.h"
#include "catalogue/RecordRow.h"
#include "support/TempFolder.h"
#include "support/posix/UnusualEntries.h"

namespace {

class PlayerNameFile : public ::testing::Test {
protected:
    TempFolder m_folder;
};

TEST_F(PlayerNameFile, ConfigurationThatIsNoRegularFileGivesTheEmptyNameWithoutWaiting)
{
    const std::string pipe = m_folder.PathOf("pipe.cfg");
    ASSERT_TRUE(testing_support::MakeFifo(pipe));
    // A FIFO that has an open writer but no data gives neither bytes nor end of file, so a plain
    // blocking read would wait for good. The writer must stay open until the loop below is done,
    // or the reader would simply see end of file.
    const testing_support::FifoWriter writer(pipe);
    ASSERT_TRUE(writer.isOpen());
    // /dev/stdin is resolved when the link is opened, so the replaced standard input must still be
    // active when the loop reads stdin.cfg.
    const testing_support::ScopedSilentStdin silentStdin;
    ASSERT_TRUE(silentStdin.isActive());
    std::filesystem::create_symlink("/dev/stdin", m_folder.PathOf("stdin.cfg"));
    // On Linux a folder can be opened for reading, and only the read itself fails, so a successful
    // open alone proves nothing.
    std::filesystem::create_directory(m_folder.PathOf("folder.cfg"));

    for (const char* name : {"pipe.cfg", "stdin.cfg", "folder.cfg"})
        EXPECT_EQ(GetPlayerNameFromFile(m_folder.PathOf(name)), "") << name;
}

class RecordFileReader : public ::testing::Test {
protected:
    // Reads the entry afresh, so the test below goes through each name twice: once for the raw
    // bytes and once for the text.
    std::string DecodeFile(const std::string& path) { return RecordFileDecoder(ReadRecordFileBlock(path)).m_strText; }

    TempFolder m_folder;
};

TEST_F(RecordFileReader, PipesAndTerminalsGiveZerosAndCrcErrorWithoutWaiting)
{
    std::filesystem::create_directory(m_folder.PathOf("x.rec"));
    ASSERT_TRUE(testing_support::MakeFifo(m_folder.PathOf("z.rec")));
    const testing_support::FifoWriter writer(m_folder.PathOf("z.rec"));
    ASSERT_TRUE(writer.isOpen());
    const testing_support::ScopedSilentStdin silentStdin;
    ASSERT_TRUE(silentStdin.isActive());
    std::filesystem::create_symlink("/dev/stdin", m_folder.PathOf("stdin.rec"));
    // missing.rec is never created: an absent file has to give the same result as the unusual
    // entries.
    for (const char* name : {"x.rec", "z.rec", "stdin.rec", "missing.rec"}) {
        const std::string path = m_folder.PathOf(name);
        const RecordBuffer buffer = ReadRecordFileBlock(path);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](unsigned char b) { return b == 0; })) << name;
        EXPECT_EQ(DecodeFile(path), kCrcErrorText) << name;
    }
}

}  // namespace
