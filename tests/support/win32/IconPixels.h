#pragma once
// An icon as a test reads it: drawn over a magenta ground into a top-down 32-bit bitmap, its pixels as 0xRRGGBB.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace testing_support {

// The ground the icon is drawn over, as 0xRRGGBB: where the icon is transparent, this shows.
inline constexpr std::uint32_t kIconGround = 0xFF00FF;

// The pixels of `icon` drawn at `size` x `size`, row by row from the top; none when it cannot be drawn.
inline std::vector<std::uint32_t> DrawnIconPixels(HICON icon, int size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<std::uint32_t> pixels;
    if (dc != nullptr && bitmap != nullptr) {
        HGDIOBJ old = SelectObject(dc, bitmap);
        HBRUSH ground = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
        const RECT all{0, 0, size, size};
        FillRect(dc, &all, ground);
        DeleteObject(ground);
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        GdiFlush();
        const auto* raw = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < size * size; ++i) pixels.push_back(raw[i] & 0xFFFFFF);
        SelectObject(dc, old);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (dc != nullptr)
        DeleteDC(dc);
    return pixels;
}

}  // namespace testing_support
