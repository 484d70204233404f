#include "app/win32/MessageFilterHook.h"

#include <utility>

namespace {

// The hook of this thread; the program has one user-interface thread.
MessageFilterHook*& Current()
{
    static MessageFilterHook* current = nullptr;
    return current;
}

}  // namespace

MessageFilterHook::MessageFilterHook(Filter filter) : m_filter(std::move(filter))
{
    if (Current() != nullptr)
        return;
    m_hHook = SetWindowsHookExA(WH_MSGFILTER, HookProc, nullptr, GetCurrentThreadId());
    if (m_hHook != nullptr)
        Current() = this;
}

MessageFilterHook::~MessageFilterHook()
{
    if (m_hHook == nullptr)
        return;
    UnhookWindowsHookEx(m_hHook);
    Current() = nullptr;
}

LRESULT CALLBACK MessageFilterHook::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    MessageFilterHook* hook = Current();
    // A negative code is the system's own business: it goes on untouched.
    if (code >= 0 && hook != nullptr && hook->m_filter && hook->m_filter(code, *reinterpret_cast<MSG*>(lParam)))
        return TRUE;
    return CallNextHookEx(hook != nullptr ? hook->m_hHook : nullptr, code, wParam, lParam);
}
