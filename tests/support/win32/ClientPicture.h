#pragma once
// A window's client area as it is on the screen, read back pixel by pixel, and where two such pictures differ: how a
// test tells that a window looks as another one does.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testing_support {

struct ClientPicture {
    int width = 0;
    int height = 0;
    // Top-down rows of 0x00RRGGBB.
    std::vector<std::uint32_t> pixels;
};

// The client area's pixels as the window shows them now; an empty picture when they cannot be read.
inline ClientPicture CaptureClient(HWND window)
{
    ClientPicture picture;
    RECT client{};
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return picture;
    const HDC source = GetDC(window);
    const HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        const HGDIOBJ former = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY)) {
            GdiFlush();
            const auto* first = static_cast<const std::uint32_t*>(bits);
            picture.width = client.right;
            picture.height = client.bottom;
            picture.pixels.assign(first, first + static_cast<std::size_t>(client.right) * client.bottom);
            for (std::uint32_t& pixel : picture.pixels) pixel &= 0x00FFFFFF;
        }
        SelectObject(memory, former);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(window, source);
    return picture;
}

// The smallest rectangle that holds every pixel in which the two pictures differ: empty when they are alike, the
// larger picture's whole area when their sizes differ.
inline RECT DifferingArea(const ClientPicture& a, const ClientPicture& b)
{
    if (a.width != b.width || a.height != b.height)
        return {0, 0, std::max(a.width, b.width), std::max(a.height, b.height)};
    RECT area{a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * a.width + x;
            if (a.pixels[at] == b.pixels[at])
                continue;
            area = {std::min<LONG>(area.left, x), std::min<LONG>(area.top, y), std::max<LONG>(area.right, x + 1),
                    std::max<LONG>(area.bottom, y + 1)};
        }
    }
    return IsRectEmpty(&area) ? RECT{} : area;
}

}  // namespace testing_support
