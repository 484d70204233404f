#pragma once
// The hook kit: objects hooked onto a window see each of its events before the window's own handling. The hooks of
// one window form a chain, the newest first; each passes an event on to the next one, and the last to the window.
// Every hook still on a window is released at the window's final destruction.

#include <QEvent>

class QWidget;

class CSubclassWnd {
public:
    CSubclassWnd() = default;
    // Unhooks the object if it is still hooked.
    virtual ~CSubclassWnd();
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    // Hooks the object onto `window` as the newest hook of its chain; an object already hooked leaves its window
    // first. A null window only unhooks; the kit calls it so when it releases the hook at the window's end. Returns
    // whether the object is hooked afterwards.
    virtual bool HookWindow(QWidget* window);
    [[nodiscard]] bool IsHooked() const { return m_pWnd != nullptr; }
    // The hooked window, or nullptr.
    [[nodiscard]] QWidget* GetHookedWindow() const { return m_pWnd; }

    // The event that tells a window, and first its hooks, that it is being destroyed; only DestroyWindow sends it.
    [[nodiscard]] static QEvent::Type DestroyEventType();
    // Ends a window's life as the system does: the Destroy event goes through the hooks to the window while it is
    // still whole, then every hook is released. A window deleted without it still releases its hooks when it goes,
    // but nobody sees Destroy.
    static void DestroyWindow(QWidget* window);

protected:
    // Sees each event of the hooked window; returns whether it was handled. This base passes the event on: to the
    // next hook, or after the last one to the window's own handling, and returns that result. An object that is no
    // longer hooked passes nothing on, so a hook that unhooks itself passes the event on first.
    virtual bool WindowProc(QEvent* event);

private:
    class Chain;

    // Takes the object out of its chain without telling it.
    void Unlink();

    QWidget* m_pWnd = nullptr;
    Chain* m_pChain = nullptr;
    CSubclassWnd* m_pNext = nullptr;
};
