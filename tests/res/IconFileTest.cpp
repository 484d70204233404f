// The icon file the Windows build embeds: read back as an icon reader reads it, it gives the grid's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "res/IconFile.h"
#include "res/IconImage.h"
#include "res/Resource.h"

namespace {

// Reads a little-endian number of up to four bytes, starting from its highest byte: 28 00 with
// size 2 gives 0x0028, or 40. An offset past the end makes at() throw instead of reading stray
// memory, and the cast keeps bytes above 0x7F from being sign-extended.
std::uint32_t Read(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(i)));
    return value;
}

// Where the image's parts lie, as the directory and the bitmap header give them.
struct IconLayout {
    // All four are offsets from the start of the file.
    std::size_t bitmap;
    std::size_t palette;
    std::size_t pixels;
    std::size_t mask;
};

IconLayout LayoutOf(const std::string& bytes)
{
    IconLayout layout{};
    // The file header takes 6 bytes, and the image's offset is the last field of the 16-byte entry
    // after it, at 6 + 12 = 18.
    layout.bitmap = Read(bytes, 18, 4);
    // The bitmap header begins with its own size, so the palette follows directly: 22 + 40 = 62.
    layout.palette = layout.bitmap + Read(bytes, layout.bitmap, 4);
    // The field at 32 counts the colours used, four bytes each: 62 + 4 * 16 = 126.
    layout.pixels = layout.palette + 4 * Read(bytes, layout.bitmap + 32, 4);
    // A row of 32 four-bit pixels fills 16 bytes, so the mask starts at 126 + 512 = 638.
    layout.mask = layout.pixels + 16 * IconImage::kSize;
    return layout;
}

TEST(IconFile, DirectoryAndBitmapHeaderDescribeOne32By32ImageIn16Colours)
{
    const std::string bytes = IconFileBytes(*FindIcon(kIconApp));
    // In order: file header, directory entry, bitmap header, 16 colours of 4 bytes, 32 rows of 16
    // bytes of pixels, 32 rows of 4 bytes of mask; 766 in all.
    ASSERT_EQ(bytes.size(), 6u + 16u + 40u + 64u + 512u + 128u);
    EXPECT_EQ(Read(bytes, 0, 2), 0u);
    EXPECT_EQ(Read(bytes, 2, 2), 1u) << "icon, not cursor";
    EXPECT_EQ(Read(bytes, 4, 2), 1u) << "images";
    EXPECT_EQ(Read(bytes, 6, 1), 32u);
    EXPECT_EQ(Read(bytes, 7, 1), 32u);
    EXPECT_EQ(Read(bytes, 8, 1), 16u) << "colours";
    EXPECT_EQ(Read(bytes, 12, 2), 4u) << "bits per pixel";
    EXPECT_EQ(Read(bytes, 14, 4), bytes.size() - 22u) << "the image's size";
    const IconLayout layout = LayoutOf(bytes);
    EXPECT_EQ(layout.bitmap, 22u);
    EXPECT_EQ(Read(bytes, layout.bitmap + 4, 4), 32u);
    // An icon's bitmap header gives twice the height, because the mask counts as a second set of
    // rows.
    EXPECT_EQ(Read(bytes, layout.bitmap + 8, 4), 64u) << "pixels and mask";
    EXPECT_EQ(Read(bytes, layout.bitmap + 14, 2), 4u);
    EXPECT_EQ(Read(bytes, layout.bitmap + 16, 4), 0u) << "uncompressed";
    EXPECT_EQ(layout.mask + 4 * IconImage::kSize, bytes.size());
}

TEST(IconFile, PaletteIsTheGridsInBlueGreenRedOrder)
{
    const IconImage& icon = *FindIcon(kIconApp);
    const std::string bytes = IconFileBytes(icon);
    const IconLayout layout = LayoutOf(bytes);
    // The bytes blue, green, red, zero read as one little-endian number give 0x00RRGGBB, the form
    // the grid's palette has.
    for (std::size_t i = 0; i < icon.palette.size(); ++i)
        EXPECT_EQ(Read(bytes, layout.palette + 4 * i, 4), icon.palette[i]) << "entry " << i;
}

// Rows run bottom-up; each pixel is a nibble, the left one high; a set mask bit (the left pixel in the high bit)
// lets the ground show through.
TEST(IconFile, EveryPixelHasTheGridsColourAndOnlyTransparentPixelsAreMasked)
{
    const IconImage& icon = *FindIcon(kIconApp);
    const std::string bytes = IconFileBytes(icon);
    const IconLayout layout = LayoutOf(bytes);
    int masked = 0;
    for (int y = 0; y < IconImage::kSize; ++y) {
        // The grid's top row, y = 0, is row 31 in the file.
        const std::size_t row = static_cast<std::size_t>(IconImage::kSize - 1 - y);
        for (int x = 0; x < IconImage::kSize; ++x) {
            const auto pixelByte = static_cast<unsigned char>(bytes[layout.pixels + row * 16 + x / 2]);
            const int nibble = x % 2 == 0 ? pixelByte >> 4 : pixelByte & 0x0F;
            // One bit a pixel makes 4 bytes a row: x = 10 is in byte 1 under 0x80 >> 2, or 0x20.
            const auto maskByte = static_cast<unsigned char>(bytes[layout.mask + row * 4 + x / 8]);
            const bool isMasked = (maskByte & (0x80 >> (x % 8))) != 0;
            const int expected = icon.PixelAt(x, y);
            EXPECT_EQ(isMasked, expected == IconImage::kTransparent) << x << ", " << y;
            // A masked pixel has to hold nibble 0, so its colour bits are pinned down as well as
            // its mask bit.
            EXPECT_EQ(nibble, isMasked ? 0 : expected) << x << ", " << y;
            masked += isMasked ? 1 : 0;
        }
    }
    // A grid wholly opaque or wholly transparent could pass the loop; these bounds rule out both.
    EXPECT_GT(masked, 0);
    EXPECT_LT(masked, IconImage::kSize * IconImage::kSize);
}

}  // namespace
