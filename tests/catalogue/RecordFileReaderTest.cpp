/*
 * Checks the step from a file on disk to the fixed-size RecordBuffer, and then to the decoded
 * text. Files are written into a temporary folder, read with ReadRecordFileBlock and compared byte
 * for byte; whatever the file does not fill must be zero. A failed read therefore gives an
 * all-zero block, which the decoder turns into the error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "CatalogueTestSupport.h"
#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordFileReader.h"
#include "catalogue/RecordRow.h"
#include "platform/FileSearch.h"
#include "platform/FolderHandle.h"

namespace {

// Kind 2, checksum 0x4A, word 3 = 83456, word 8 = 3.
std::string ExampleBytes()
{
    std::string bytes(40, '\0');
    bytes[0] = '\x02';
    bytes[1] = '\x4A';
    bytes[17] = '\x46';
    bytes[18] = '\x01';
    bytes[36] = '\x03';
    return bytes;
}

bool BufferHolds(const RecordBuffer& buffer, const std::string& bytes)
{
    // A file longer than the buffer is compared only as far as the buffer reaches.
    const std::size_t n = std::min(bytes.size(), buffer.size());
    // The cast is needed because plain char may be signed, and bytes from 80 up would then compare
    // unequal.
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), buffer.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; }) &&
           std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(n), buffer.end(),
                       [](unsigned char b) { return b == 0; });
}

class RecordFileReader : public ::testing::Test {
protected:
    std::string DecodeFile(const std::string& path) { return RecordFileDecoder(ReadRecordFileBlock(path)).m_strText; }

    TempFolder m_folder;
};

TEST_F(RecordFileReader, FilesAreReadRawIntoTheZeroedBuffer)
{
    std::string lineEnds = ExampleBytes();
    // Word 0 = 0D 0A 1A 00 = 1706509 ms, named by index 0; a text-mode read would shorten or change it.
    lineEnds[1] = '\x31';
    // Byte 2 is not part of the checksum, so this extra 1A leaves the block valid.
    lineEnds[2] = '\x1A';
    lineEnds[4] = '\x0D';
    lineEnds[5] = '\x0A';
    lineEnds[6] = '\x1A';
    // Clears the old time and sets the index to 0, so the sum is 0D + 0A + 1A = 31.
    lineEnds[17] = lineEnds[18] = lineEnds[36] = '\0';

    std::string longFile = ExampleBytes() + std::string(2000, '\x5A');
    longFile[1023] = '\x7F';
    longFile[1024] = '\x11';

    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"example.rec", ExampleBytes(), "1:23.456"},
        {"two_bytes.rec", std::string("\x02\x00", 2), "0:00.000"},
        {"empty.rec", "", std::string(kCrcErrorText)},
        {"line_ends.rec", lineEnds, "28:26.509"},
        {"long.rec", longFile, "1:23.456"},
    };
    // The two-byte file is valid: zeros fill the rest, the sum 0 matches, and index 0 names a time
    // of 0. The empty file fails because its kind byte is 0.
    for (const auto& c : cases) {
        const std::string path = m_folder.Write(c.name, c.bytes);
        EXPECT_TRUE(BufferHolds(ReadRecordFileBlock(path), c.bytes)) << c.name;
        EXPECT_EQ(DecodeFile(path), c.text) << c.name;
    }
}

TEST_F(RecordFileReader, FolderOrMissingEntryGivesZerosAndCrcError)
{
    std::filesystem::create_directory(m_folder.PathOf("x.rec"));
    for (const char* name : {"x.rec", "missing.rec"}) {
        const std::string path = m_folder.PathOf(name);
        // Comparing with an empty string demands that the whole buffer is zero.
        EXPECT_TRUE(BufferHolds(ReadRecordFileBlock(path), "")) << name;
        EXPECT_EQ(DecodeFile(path), kCrcErrorText) << name;
    }
}

TEST_F(RecordFileReader, FileThatVanishesAfterTheSearchFoundItGivesCrcError)
{
    m_folder.Write("gone_ks_vq3.rec", ExampleBytes());
    FolderHandle folder;
    ASSERT_FALSE(folder.Open(m_folder.path().string()));
    FileSearch search;
    ASSERT_FALSE(search.FindFile(folder, "*.rec"));
    ASSERT_TRUE(search.FindNextFile());
    ASSERT_EQ(search.GetFileName(), "gone_ks_vq3.rec");
    ASSERT_TRUE(search.IsListedRegularFile());
    // The removal must come after the search has reported the entry, so that the read below works
    // from a listing that is out of date.
    std::filesystem::remove(m_folder.PathOf("gone_ks_vq3.rec"));
    EXPECT_EQ(RecordFileDecoder(ReadRecordFileBlock(folder, search.GetFileName(), true)).m_strText, kCrcErrorText);
}

}  // namespace
