#include "platform/qt/CSubclassWnd.h"

#include <QCoreApplication>
#include <QWidget>

// The hooks of one window. It lives as a child of the window, so it goes with it, and it takes the window's events
// through a Qt event filter: the newest hook gets each event, and the window's own handling runs at the end of the
// chain instead of after the filter. Qt event filters installed on the window before its first hook therefore no
// longer see the window's events; those installed later see them before every hook.
class CSubclassWnd::Chain : public QObject {
public:
    explicit Chain(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    ~Chain() override { ReleaseAll(); }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    // The chain of `window`, or nullptr when it never had a hook.
    static Chain* Of(const QWidget* window)
    {
        for (QObject* child : window->children()) {
            if (auto* chain = dynamic_cast<Chain*>(child))
                return chain;
        }
        return nullptr;
    }

    // Tells every hook, newest first, that it is released.
    void ReleaseAll()
    {
        while (m_pFirst != nullptr) {
            CSubclassWnd* hook = m_pFirst;
            hook->Unlink();
            hook->HookWindow(nullptr);
        }
    }

    CSubclassWnd* m_pFirst = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || m_pFirst == nullptr)
            return false;
        m_pFirst->WindowProc(event);
        // The window has had the event at the end of the chain already.
        return true;
    }
};

CSubclassWnd::~CSubclassWnd()
{
    Unlink();
}

bool CSubclassWnd::HookWindow(QWidget* window)
{
    Unlink();
    if (window == nullptr)
        return false;
    Chain* chain = Chain::Of(window);
    if (chain == nullptr)
        chain = new Chain(window);
    m_pWnd = window;
    m_pChain = chain;
    m_pNext = chain->m_pFirst;
    chain->m_pFirst = this;
    return true;
}

QEvent::Type CSubclassWnd::DestroyEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CSubclassWnd::DestroyWindow(QWidget* window)
{
    if (window == nullptr)
        return;
    QEvent destroy(DestroyEventType());
    QCoreApplication::sendEvent(window, &destroy);
    if (Chain* chain = Chain::Of(window))
        chain->ReleaseAll();
}

bool CSubclassWnd::WindowProc(QEvent* event)
{
    if (m_pNext != nullptr)
        return m_pNext->WindowProc(event);
    if (m_pWnd != nullptr)
        return static_cast<QObject*>(m_pWnd)->event(event);  // QWidget hides event() behind protected
    return false;
}

void CSubclassWnd::Unlink()
{
    if (m_pChain != nullptr) {
        CSubclassWnd** link = &m_pChain->m_pFirst;
        while (*link != nullptr && *link != this) link = &(*link)->m_pNext;
        if (*link == this)
            *link = m_pNext;
    }
    m_pWnd = nullptr;
    m_pChain = nullptr;
    m_pNext = nullptr;
}
