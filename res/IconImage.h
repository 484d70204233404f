#pragma once
// The program's icons as 16-colour pixel grids: one character per pixel, a hexadecimal digit naming a palette
// entry, or '.' for a transparent pixel.

#include <array>
#include <cstdint>

struct IconImage {
    static constexpr int kSize = 32;
    static constexpr int kPaletteSize = 16;
    static constexpr int kTransparent = -1;

    std::array<std::uint32_t, kPaletteSize> palette;  // 0xRRGGBB
    std::array<const char*, kSize> rows;

    // The palette index of the pixel, or kTransparent for a transparent pixel, a bad character or a place
    // outside the image.
    [[nodiscard]] int PixelAt(int x, int y) const;
};

// The icon with this resource number, or nullptr when there is none.
[[nodiscard]] const IconImage* FindIcon(int iconId);
