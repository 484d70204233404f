#include "platform/win32/CSubclassWnd.h"

namespace {

// The window property that holds a window's chain, so that the one procedure of every hooked window finds it.
constexpr const char* kChainProperty = "Zentrik.CSubclassWnd.Chain";

bool IsOwnWindow(HWND window)
{
    DWORD process = 0;
    return IsWindow(window) && GetWindowThreadProcessId(window, &process) != 0 && process == GetCurrentProcessId();
}

}  // namespace

// The hooks of one window and the procedure they took over from it. It lives from the window's first hook until the
// last one leaves, or until the window's final message when somebody has taken the procedure over after us (giving
// it back then would cut them off).
class CSubclassWnd::Chain {
public:
    // The chain of `window`, or nullptr when it has none.
    static Chain* Of(HWND window) { return static_cast<Chain*>(GetPropA(window, kChainProperty)); }

    // Takes the window's procedure over; nullptr when the system refuses.
    static Chain* Install(HWND window)
    {
        auto* chain = new Chain(window);
        if (!SetPropA(window, kChainProperty, chain)) {
            delete chain;
            return nullptr;
        }
        SetLastError(ERROR_SUCCESS);
        const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
        if (previous == 0 && GetLastError() != ERROR_SUCCESS) {
            RemovePropA(window, kChainProperty);
            delete chain;
            return nullptr;
        }
        chain->m_pPrevious = reinterpret_cast<WNDPROC>(previous);
        return chain;
    }

    // Puts `hook` at the head.
    void Link(CSubclassWnd* hook)
    {
        hook->m_pNext = m_pFirst;
        m_pFirst = hook;
    }

    void Remove(const CSubclassWnd* hook)
    {
        CSubclassWnd** link = &m_pFirst;
        while (*link != nullptr && *link != hook) link = &(*link)->m_pNext;
        if (*link == hook)
            *link = hook->m_pNext;
    }

    // Gives the window its procedure back and goes, once no hook is left, unless somebody took the procedure over
    // after us or the window's end is releasing the hooks.
    void GiveBackIfEmpty()
    {
        if (m_pFirst != nullptr || m_bReleasing ||
            GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Procedure))
            return;
        Uninstall();
    }

    [[nodiscard]] bool IsReleasing() const { return m_bReleasing; }
    [[nodiscard]] WNDPROC Previous() const { return m_pPrevious; }

private:
    explicit Chain(HWND window) : m_hWnd(window) {}

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Chain* chain = Of(window);
        if (chain == nullptr)
            return DefWindowProcA(window, message, wParam, lParam);
        if (message == WM_NCDESTROY)
            return chain->End(wParam, lParam);
        // Nothing is touched after the call: a hook may end the chain while it handles the message.
        if (chain->m_pFirst == nullptr)
            return CallWindowProcA(chain->m_pPrevious, window, message, wParam, lParam);
        return chain->m_pFirst->WindowProc(message, wParam, lParam);
    }

    // The window's final message: every hook is told it is released, newest first, then the window gets its
    // procedure back and the message.
    LRESULT End(WPARAM wParam, LPARAM lParam)
    {
        m_bReleasing = true;
        while (m_pFirst != nullptr) {
            CSubclassWnd* hook = m_pFirst;
            hook->Unlink();
            hook->HookWindow(nullptr);
        }
        const HWND window = m_hWnd;
        const WNDPROC previous = m_pPrevious;
        Uninstall();
        return CallWindowProcA(previous, window, WM_NCDESTROY, wParam, lParam);
    }

    void Uninstall()
    {
        if (GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure))
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pPrevious));
        RemovePropA(m_hWnd, kChainProperty);
        delete this;
    }

    HWND m_hWnd;
    WNDPROC m_pPrevious = nullptr;
    CSubclassWnd* m_pFirst = nullptr;
    bool m_bReleasing = false;
};

CSubclassWnd::~CSubclassWnd()
{
    Unlink();
}

bool CSubclassWnd::HookWindow(HWND window)
{
    Unlink();
    if (window == nullptr || !IsOwnWindow(window))
        return false;
    Chain* chain = Chain::Of(window);
    if (chain == nullptr)
        chain = Chain::Install(window);
    if (chain == nullptr || chain->IsReleasing())
        return false;
    m_hWnd = window;
    m_pChain = chain;
    chain->Link(this);
    return true;
}

LRESULT CSubclassWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pNext != nullptr)
        return m_pNext->WindowProc(message, wParam, lParam);
    if (m_pChain != nullptr)
        return CallWindowProcA(m_pChain->Previous(), m_hWnd, message, wParam, lParam);
    return 0;
}

void CSubclassWnd::Unlink()
{
    Chain* chain = m_pChain;
    m_hWnd = nullptr;
    m_pChain = nullptr;
    if (chain != nullptr) {
        chain->Remove(this);
        chain->GiveBackIfEmpty();
    }
    m_pNext = nullptr;
}
