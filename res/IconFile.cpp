/*
 * Turns an icon's character grid into a complete .ico file in memory by appending each section, in
 * file order, to one string. The sizes are constants derived from the grid's, so the directory and
 * the bitmap header can state lengths and an offset before the pixels are written. Pixels and mask
 * are two separate passes over the grid, and a transparent pixel has its part in both.
 */
#include "res/IconFile.h"

#include <cstdint>

namespace {

constexpr int kBitsPerPixel = 4;
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
constexpr int kPaletteBytes = IconImage::kPaletteSize * 4;
// Rows of a bitmap are padded to whole 32-bit words.
constexpr int kPixelRowBytes = (IconImage::kSize * kBitsPerPixel + 31) / 32 * 4;
constexpr int kMaskRowBytes = (IconImage::kSize + 31) / 32 * 4;
// 744 bytes for this grid: 40 of header, 64 of palette and 32 rows of 16 + 4.
constexpr int kImageBytes =
    kBitmapHeaderSize + kPaletteBytes + (kPixelRowBytes + kMaskRowBytes) * IconImage::kSize;
constexpr std::uint16_t kIconType = 1;

void PutWord(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// Low word first, as the format is little-endian: 744, 0x000002E8, goes out as E8 02 00 00.
void PutDword(std::string& out, std::uint32_t value)
{
    PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

void PutDirectory(std::string& out)
{
    PutWord(out, 0);
    PutWord(out, kIconType);
    PutWord(out, 1);
    out += static_cast<char>(IconImage::kSize);
    out += static_cast<char>(IconImage::kSize);
    out += static_cast<char>(IconImage::kPaletteSize);
    out += '\0';
    PutWord(out, 1);  // planes
    PutWord(out, kBitsPerPixel);
    PutDword(out, kImageBytes);
    // The image starts right after the directory and its one entry, at byte 22.
    PutDword(out, kDirectorySize + kEntrySize);
}

void PutBitmapHeader(std::string& out)
{
    PutDword(out, kBitmapHeaderSize);
    PutDword(out, IconImage::kSize);
    // An icon's bitmap counts the pixels and the mask as one image twice as high.
    PutDword(out, 2 * IconImage::kSize);
    PutWord(out, 1);
    PutWord(out, kBitsPerPixel);
    PutDword(out, 0);  // no compression
    PutDword(out, (kPixelRowBytes + kMaskRowBytes) * IconImage::kSize);
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, IconImage::kPaletteSize);
    PutDword(out, 0);
}

void PutPalette(std::string& out, const IconImage& image)
{
    // Blue goes first: 0x123456 is written as 56 34 12 00.
    for (const std::uint32_t colour : image.palette) {
        out += static_cast<char>(colour & 0xFF);
        out += static_cast<char>((colour >> 8) & 0xFF);
        out += static_cast<char>((colour >> 16) & 0xFF);
        out += '\0';
    }
}

void PutPixels(std::string& out, const IconImage& image)
{
    for (int y = IconImage::kSize - 1; y >= 0; --y) {
        std::string row(kPixelRowBytes, '\0');
        for (int x = 0; x < IconImage::kSize; ++x) {
            const int index = image.PixelAt(x, y);
            // kTransparent is -1, whose bits would fill both nibbles.
            const int nibble = index == IconImage::kTransparent ? 0 : index;
            // The left pixel of each pair is the high nibble.
            const int shift = x % 2 == 0 ? 4 : 0;
            auto& byte = row[static_cast<std::size_t>(x / 2)];
            // Indices 3 and 10 at x = 4 and 5 share byte 2 as 0x3A; the or keeps the neighbour's
            // nibble.
            byte = static_cast<char>(static_cast<unsigned char>(byte) | (nibble << shift));
        }
        out += row;
    }
}

void PutMask(std::string& out, const IconImage& image)
{
    for (int y = IconImage::kSize - 1; y >= 0; --y) {
        std::string row(kMaskRowBytes, '\0');
        for (int x = 0; x < IconImage::kSize; ++x) {
            if (image.PixelAt(x, y) != IconImage::kTransparent)
                continue;
            auto& byte = row[static_cast<std::size_t>(x / 8)];
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            byte = static_cast<char>(static_cast<unsigned char>(byte) | (0x80 >> (x % 8)));
        }
        out += row;
    }
}

}  // namespace

std::string IconFileBytes(const IconImage& image)
{
    std::string out;
    out.reserve(kDirectorySize + kEntrySize + kImageBytes);
    PutDirectory(out);
    PutBitmapHeader(out);
    PutPalette(out, image);
    PutPixels(out, image);
    PutMask(out, image);
    return out;
}
