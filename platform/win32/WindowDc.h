#pragma once
// A window's device context (GetDC; the screen's for no window), released when it goes.

#include <windows.h>

class WindowDc {
public:
    explicit WindowDc(HWND window) : m_hWnd(window), m_dc(GetDC(window)) {}
    ~WindowDc()
    {
        if (m_dc)
            ReleaseDC(m_hWnd, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    // Null when the system gave none.
    [[nodiscard]] HDC Get() const { return m_dc; }

private:
    HWND m_hWnd;
    HDC m_dc;
};
