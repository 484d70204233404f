#pragma once
// The hook kit on Win32: objects hooked onto a window see each of its messages before the window's own procedure.
// The first hook of a window takes the window's procedure over (window-procedure subclassing); the hooks of one
// window form a chain, the newest first, each passing a message on to the next one and the last one to the procedure
// it took over. At the window's final message (WM_NCDESTROY) every hook still on it is released, newest first, and
// the window gets its procedure back before the message reaches it. Windows are ANSI windows, as all of ours are.
//
// How the main dialog uses it: at the end of its set-up the layout kit (CResizeCtrl, a CSubclassWnd) attaches to the
// dialog, then the placement keeper (CPlacementKeeper, a CSubclassWnd that owns itself) hooks it, so every message
// passes the keeper, the layout kit and then the dialog's own procedure.

#include <windows.h>

class CSubclassWnd {
public:
    CSubclassWnd() = default;
    // Unhooks the object if it is still hooked.
    virtual ~CSubclassWnd();
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    // Hooks the object onto `window` as the newest hook of its chain; an object already hooked leaves its window
    // first. A null window only unhooks; the kit calls it so when it releases the hook at the window's end. Returns
    // whether the object is hooked afterwards: false also for a handle that is no window of this program, and for a
    // window that is releasing its hooks.
    virtual bool HookWindow(HWND window);
    [[nodiscard]] bool IsHooked() const { return m_hWnd != nullptr; }
    // The hooked window, or nullptr.
    [[nodiscard]] HWND GetHookedWindow() const { return m_hWnd; }

protected:
    // Sees each message of the hooked window and returns its result. This base passes the message on: to the next
    // hook, or after the last one to the window's own procedure, and returns that result. An object that is no longer
    // hooked passes nothing on and returns 0, so a hook that unhooks itself passes the message on first.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    class Chain;

    // Takes the object out of its chain without telling it.
    void Unlink();

    HWND m_hWnd = nullptr;
    Chain* m_pChain = nullptr;
    CSubclassWnd* m_pNext = nullptr;
};
