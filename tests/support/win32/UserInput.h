#pragma once
// What a user's hand does, sent as the system delivers it: keys and mouse buttons through SendInput (so they reach
// the focused window through the thread's message loop, its filters and its accelerators), and a button's click.

#include <windows.h>

#include <vector>

namespace testing_support {

// A click on a push button: the button's press and release, and the command it then sends its parent.
inline void Click(HWND button)
{
    SendMessageA(button, BM_CLICK, 0, 0);
}

inline INPUT KeyInput(WORD virtualKey, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Presses `virtualKey`, with Ctrl held when `control` is set, and lets everything go again.
inline bool PressKey(WORD virtualKey, bool control = false)
{
    std::vector<INPUT> inputs;
    if (control)
        inputs.push_back(KeyInput(VK_CONTROL, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    if (control)
        inputs.push_back(KeyInput(VK_CONTROL, true));
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

// Moves the mouse to `screenPoint` and presses and releases a button there.
inline bool ClickAt(POINT screenPoint, bool right = false)
{
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
    const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(screenPoint.x, 65535, width > 0 ? width : 1);
        input.mi.dy = MulDiv(screenPoint.y, 65535, height > 0 ? height : 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | (right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    inputs[2].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | (right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    return SendInput(3, inputs, sizeof(INPUT)) == 3;
}

// The screen point at `clientPoint` of `window`.
inline POINT ScreenPointOf(HWND window, POINT clientPoint)
{
    ClientToScreen(window, &clientPoint);
    return clientPoint;
}

}  // namespace testing_support
