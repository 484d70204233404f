/*
 * Checks the byte record that stores column widths: a 32-bit little-endian count, then 32 bits for
 * each width. Encoding writes any int unchanged, while decoding also takes the expected number of
 * columns and returns the widths to apply, which is an empty list when the record is refused.
 * Clamping to a usable width is a function of its own and is tested apart from both.
 */
#include <gtest/gtest.h>

#include "controls/ColumnWidthRecord.h"

namespace {

const std::vector<int> kSpecWidths = {100, 50, 100, 70, 50, 60};

TEST(ColumnWidthRecord, SixColumnsEncodeAs28LittleEndianBytes)
{
    // The last width has four different bytes, so a wrong byte order shows. The size is 4 bytes
    // for the count plus 6 * 4 for the widths, which makes 28.
    const ByteRecord record = EncodeColumnWidths({120, 50, 100, 70, 50, 0x01020304});
    const ByteRecord expected = {6, 0, 0,  0, 120, 0, 0,  0, 50, 0, 0, 0, 100, 0,
                                 0, 0, 70, 0, 0,   0, 50, 0, 0,  0, 4, 3, 2,   1};
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.size(), 28u);
}

TEST(ColumnWidthRecord, ExtremeWidthsEncodeAsTheirFourBytes)
{
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(EncodeColumnWidths({-1, -2147483647 - 1}),
              (ByteRecord{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}));
    const std::vector<int> widths = {2147483647, 0, 1};
    EXPECT_EQ(DecodeColumnWidths(EncodeColumnWidths(widths), 3), widths);
}

TEST(ColumnWidthRecord, WidthsAreClampedToWhatAHeaderKeeps)
{
    // Negative widths become 0 and 32767 is the upper limit, so 32768 is the first value to be
    // cut.
    const std::pair<int, int> cases[] = {{-2147483647 - 1, 0}, {-1, 0},    {0, 0},         {60, 60},
                                         {32767, 32767},       {32768, 32767}, {2147483647, 32767}};
    for (const auto& [width, clamped] : cases) EXPECT_EQ(ClampColumnWidth(width), clamped) << width;
}

TEST(ColumnWidthRecord, EmptyTableGivesCountOnly)
{
    EXPECT_EQ(EncodeColumnWidths({}), (ByteRecord{0, 0, 0, 0}));
}

struct DecodeCase {
    const char* name;
    ByteRecord record;
    int columnCount;
    std::vector<int> applied;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Keeps the first bytes of a copy. The count takes 4 bytes, so keeping 12 leaves two widths and 14
// leaves two widths and half of the third. A value above the record's size would append zeros
// instead.
ByteRecord Damaged(ByteRecord record, std::size_t keep)
{
    record.resize(keep);
    return record;
}

ByteRecord WithExtra(ByteRecord record)
{
    record.insert(record.end(), {9, 9, 9, 9, 9});
    return record;
}

class DecodeCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCases, AppliesOnlyWhatTheCountAllows)
{
    EXPECT_EQ(DecodeColumnWidths(GetParam().record, GetParam().columnCount), GetParam().applied);
}

// The stored count must equal the column count, and even a matching -1 gives nothing. After that
// the complete widths present are taken and a partial one is dropped. Only those taken are judged:
// a negative one, or nothing but zeros, refuses them all. So a record cut ahead of its -1 still
// gives {100, 50}, while one cut after two zeros gives nothing.
const std::vector<DecodeCase> kDecodeCases = {
    DecodeCase{"whole", EncodeColumnWidths(kSpecWidths), 6, kSpecWidths},
    DecodeCase{"extraBytesIgnored", WithExtra(EncodeColumnWidths(kSpecWidths)), 6, kSpecWidths},
    DecodeCase{"countTooSmall", EncodeColumnWidths({1, 2, 3, 4, 5}), 6, {}},
    DecodeCase{"countTooLarge", EncodeColumnWidths({1, 2, 3, 4, 5, 6, 7}), 6, {}},
    DecodeCase{"negativeCount", ByteRecord{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, 6, {}},
    DecodeCase{"empty", ByteRecord{}, 6, {}},
    DecodeCase{"tooShortForACount", ByteRecord{6, 0, 0}, 6, {}},
    DecodeCase{"endsAfterTwoWidths", Damaged(EncodeColumnWidths(kSpecWidths), 12), 6, {100, 50}},
    DecodeCase{"endsInsideAWidth", Damaged(EncodeColumnWidths(kSpecWidths), 14), 6, {100, 50}},
    DecodeCase{"countOnly", Damaged(EncodeColumnWidths(kSpecWidths), 4), 6, {}},
    DecodeCase{"zeroColumns", ByteRecord{0, 0, 0, 0, 7, 0, 0, 0}, 0, {}},
    DecodeCase{"negativeColumnCount", ByteRecord{0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0}, -1, {}},
    // Damaged: every column, or one, would be invisible on every start.
    DecodeCase{"allZero", EncodeColumnWidths({0, 0, 0, 0, 0, 0}), 6, {}},
    DecodeCase{"oneNegative", EncodeColumnWidths({100, 50, 100, -1, 50, 60}), 6, {}},
    DecodeCase{"lastNegative", EncodeColumnWidths({100, 50, 100, 70, 50, -2147483647 - 1}), 6, {}},
    DecodeCase{"endsAfterTwoZeroWidths", Damaged(EncodeColumnWidths({0, 0, 9, 9, 9, 9}), 12), 6, {}},
    DecodeCase{"endsBeforeItsNegativeWidth", Damaged(EncodeColumnWidths({100, 50, -1, 70, 50, 60}), 12), 6, {100, 50}},
    DecodeCase{"someZero", EncodeColumnWidths({0, 50, 0, 70, 0, 0}), 6, {0, 50, 0, 70, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Records, DecodeCases, ::testing::ValuesIn(kDecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& param) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, which binds the name of each new case.
                             return std::string(param.param.name);
                         });

}  // namespace
