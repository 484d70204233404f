#pragma once
// The message filter of the application object: a hook on this thread that the system calls for each message a
// dialog's modal loop (or a message box's, a menu's, a scroll bar's) takes from the queue, before the loop handles it.
// A filter that returns true has handled the message, and the loop skips it.

#include <windows.h>

#include <functional>

class MessageFilterHook {
public:
    // `filter` gets the code the system passes (MSGF_DIALOGBOX, MSGF_MENU, ...) and the message.
    using Filter = std::function<bool(int code, MSG& message)>;

    // Hooks this thread for the object's life; a thread holds one filter at a time, a second one hooks nothing.
    explicit MessageFilterHook(Filter filter);
    ~MessageFilterHook();
    MessageFilterHook(const MessageFilterHook&) = delete;
    MessageFilterHook& operator=(const MessageFilterHook&) = delete;

    [[nodiscard]] bool IsHooked() const { return m_hHook != nullptr; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    Filter m_filter;
    HHOOK m_hHook = nullptr;
};
