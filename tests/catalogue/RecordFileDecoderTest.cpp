/*
 * Checks how a record block held in memory becomes a time text. A block has a kind byte, a
 * checksum byte, two bytes that are not checked, and nine little-endian words from byte 4 on; word
 * 8 is the index of the word that holds the time in milliseconds. Each decoder case changes a
 * fresh copy of one valid block, and a case that alters words must reseal it, or the checksum
 * would fail first and hide what is being tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTime.h"

namespace {

// Kind 2, checksum 0x4A, word 3 = 83456 (00 46 01 00), word 8 = 3: decodes to 1:23.456.
RecordBuffer ExampleBlock()
{
    // Starting from zeros matters: the checksum 4A is 46 + 01 + 03, with all other summed bytes
    // zero.
    RecordBuffer buffer{};
    buffer[0] = 0x02;
    buffer[1] = 0x4A;
    buffer[16] = 0x00;
    buffer[17] = 0x46;
    buffer[18] = 0x01;
    buffer[36] = 0x03;
    return buffer;
}

// Word 3 lands in bytes 16 to 19, lowest byte first. The checksum is left stale.
void SetWord(RecordBuffer& buffer, std::size_t word, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) buffer[4 + 4 * word + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Puts the right checksum back after a change to the words, so that only the change is tested.
void Reseal(RecordBuffer& buffer)
{
    unsigned sum = 0;
    // Bytes 4 to 39 are words 0 to 8; the cast below keeps the low eight bits of their sum.
    for (std::size_t i = 4; i < 40; ++i) sum += buffer[i];
    buffer[1] = static_cast<unsigned char>(sum);
}

TEST(RecordTime, FormatsMinutesSecondsAndMilliseconds)
{
    // Minutes are not split into hours. The lowest value has no positive counterpart in 32 bits,
    // so its last digit is 8 where the highest value's is 7.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0:00.000"},     {8, "0:00.008"},        {99, "0:00.099"},
        {59999, "0:59.999"}, {60000, "1:00.000"},    {61001, "1:01.001"},
        {83456, "1:23.456"}, {3600000, "60:00.000"}, {std::numeric_limits<std::int32_t>::max(), "35791:23.647"},
        {-1, "-0:00.001"},   {-83456, "-1:23.456"},  {std::numeric_limits<std::int32_t>::min(), "-35791:23.648"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(FormatRecordTime(ms), text) << ms << " ms";
}

TEST(RecordFileDecoder, BlockChecksAndTimeWord)
{
    struct Case {
        const char* what;
        std::function<void(RecordBuffer&)> change;
        std::string text;
    };
    const std::string crc(kCrcErrorText);
    const std::vector<Case> cases = {
        {"the example", [](RecordBuffer&) {}, "1:23.456"},
        {"wrong checksum", [](RecordBuffer& b) { b[1] = 0x4B; }, crc},
        {"kind 1", [](RecordBuffer& b) { b[0] = 0x01; }, crc},
        {"bytes 2 and 3 set",
         [](RecordBuffer& b) {
             // No reseal is needed, since these two bytes lie outside the sum.
             b[2] = 0xFF;
             b[3] = 0x7E;
         },
         "1:23.456"},
        {"tail from 40 on set",
         [](RecordBuffer& b) {
             for (std::size_t i = 40; i < b.size(); ++i) b[i] = 0xA5;
         },
         "1:23.456"},
        {"index 8 names itself",
         [](RecordBuffer& b) {
             // Word 8 is then both index and time, giving 8 ms.
             SetWord(b, 8, 8);
             Reseal(b);
         },
         "0:00.008"},
        {"index 0",
         [](RecordBuffer& b) {
             SetWord(b, 0, 61001);
             SetWord(b, 8, 0);
             Reseal(b);
         },
         "1:01.001"},
        {"index 9",
         [](RecordBuffer& b) {
             SetWord(b, 8, 9);
             Reseal(b);
         },
         crc},
        {"index -1",
         [](RecordBuffer& b) {
             SetWord(b, 8, 0xFFFFFFFFu);
             Reseal(b);
         },
         crc},
        {"index past every buffer",
         [](RecordBuffer& b) {
             SetWord(b, 8, 0x7FFFFFFFu);
             Reseal(b);
         },
         crc},
        {"negative time",
         [](RecordBuffer& b) {
             // The conversion wraps to FFFEBA00, which the decoder has to read back as signed.
             SetWord(b, 3, static_cast<std::uint32_t>(-83456));
             Reseal(b);
         },
         "-1:23.456"},
        {"all zeros", [](RecordBuffer& b) { b.fill(0); }, crc},
    };
    for (const Case& c : cases) {
        RecordBuffer buffer = ExampleBlock();
        c.change(buffer);
        EXPECT_EQ(RecordFileDecoder(buffer).m_strText, c.text) << c.what;
    }
}

}  // namespace
