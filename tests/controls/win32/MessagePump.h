#pragma once
// Runs the thread's messages until a condition holds or a time limit passes, so that a test waits for what it waits
// for and never for a fixed time.

#include <windows.h>

#include <functional>

// Dispatches the messages waiting now.
inline void PumpPending()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// True when `done` came to hold within `limitMs`; the messages meanwhile are dispatched.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 10000)
{
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!done()) {
        if (GetTickCount64() >= end)
            return false;
        PumpPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
