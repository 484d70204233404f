/*
 * Drawing goes through the context into a bitmap whose memory Fill and Pixel reach directly, so
 * both flush GDI's batched work before they touch it. The constructor selects the bitmap into the
 * context, and the destructor undoes this in reverse. IsValid must hold before Fill or an in-range
 * Pixel is called, as neither checks for missing memory.
 */
#pragma once
// A memory device context over a 32-bit top-down bitmap of the test's own, so that a drawing's pixels can be read.

#include <windows.h>

#include <cstdint>

class DibCanvas {
public:
    DibCanvas(int width, int height) : m_nWidth(width), m_nHeight(height), m_dc(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height stores the rows from the top down, so row y starts at y * m_nWidth.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_pBits = static_cast<std::uint32_t*>(bits);
        m_oldBitmap = SelectObject(m_dc, m_bitmap);
    }
    ~DibCanvas()
    {
        // A bitmap cannot be deleted properly while a context holds it, so the old one goes back
        // first.
        SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    [[nodiscard]] HDC Dc() const { return m_dc; }
    [[nodiscard]] bool IsValid() const { return m_pBits != nullptr; }

    void Fill(COLORREF colour)
    {
        GdiFlush();
        for (int i = 0; i < m_nWidth * m_nHeight; ++i) m_pBits[i] = ToPixel(colour);
    }

    // The colour at (x, y); CLR_INVALID outside the bitmap.
    [[nodiscard]] COLORREF Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
            return CLR_INVALID;
        GdiFlush();
        const std::uint32_t pixel = m_pBits[y * m_nWidth + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

private:
    static std::uint32_t ToPixel(COLORREF colour)
    {
        // A COLORREF has red in its low byte, the bitmap has blue there: RGB(1, 2, 3) is 0x030201,
        // its pixel 0x010203.
        return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
    }

    int m_nWidth;
    int m_nHeight;
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    std::uint32_t* m_pBits = nullptr;
};
