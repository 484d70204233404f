#pragma once
// Message pumping for tests that drive real windows: the thread's messages are dispatched until a condition holds
// or a time limit passes; the wait in between is a wait for the next message, never a bare sleep.

#include <windows.h>

#include <algorithm>
#include <functional>

namespace testing_support {

// How long a test waits for a window to do what it was asked: long enough for a window's first start under Wine on
// a loaded machine.
inline constexpr DWORD kPumpLimitMs = 10000;

// Dispatches every message waiting for the thread, paints included. While a dialog is active each message goes as
// the dialog manager's own loop sends it: through the thread's message filter (the program's shortcuts), then the
// dialog's keyboard handling.
inline void PumpPendingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        HWND active = GetActiveWindow();
        char className[8] = {};
        const bool dialog = active != nullptr && GetClassNameA(active, className, sizeof className) > 0 &&
                            lstrcmpA(className, "#32770") == 0;
        if (dialog && (CallMsgFilterA(&message, MSGF_DIALOGBOX) || IsDialogMessageA(active, &message)))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Dispatches the thread's messages until `done` holds; false when it still does not after `limitMs`.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = kPumpLimitMs)
{
    const ULONGLONG end = GetTickCount64() + limitMs;
    for (;;) {
        PumpPendingMessages();
        if (done())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        // Some of what a window does arrives without a message (the display's own events): look again soon.
        constexpr ULONGLONG kLookAgainMs = 20;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min(end - now, kLookAgainMs)),
                                  QS_ALLINPUT);
    }
}

}  // namespace testing_support
