#pragma once
// Pumps this thread's messages until a condition holds or a time limit passes, so that a test waits for what a window
// does without ever sleeping blindly. Keyboard messages of a modeless dialog go through its dialog manager first.

#include <windows.h>

#include <functional>

namespace testing_support {

// Long enough for the slowest start of a window under Wine on a loaded machine.
inline constexpr DWORD kPumpLimitMs = 20000;

// Dispatches every message that is waiting; returns false once WM_QUIT is seen.
inline bool PumpWaitingMessages()
{
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        HWND active = GetActiveWindow();
        if (active != nullptr && IsDialogMessageA(active, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

// Pumps until `condition` holds (checked first, and after each batch of messages); false when `limitMs` passed.
inline bool PumpUntil(const std::function<bool()>& condition, DWORD limitMs = kPumpLimitMs)
{
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!condition()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (!PumpWaitingMessages())
            return false;
    }
    return true;
}

// Lets the window manager settle: every message waiting now and what they post in turn, until none is left.
inline void PumpPending()
{
    PumpUntil([] { return GetQueueStatus(QS_ALLINPUT) == 0; }, 2000);
}

}  // namespace testing_support
