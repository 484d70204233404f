/*
 * Moves a window's registered controls by their shares of each size change. Create hooks the
 * window and records its size, Add registers controls from their present geometry, and WindowProc
 * hands each later resize to OnResize, which asks m_layout for the new rectangles. Controls must
 * therefore be added after Create, which starts an empty layout.
 */
#include "platform/qt/CResizeCtrl.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QStyle>

CResizeCtrl::~CResizeCtrl()
{
    Detach();
}

bool CResizeCtrl::Create(QWidget* window, int scale)
{
    // HookWindow keeps the registrations when the window stays the same, so creating again on that
    // window needs this to start empty.
    Detach();
    if (!HookWindow(window))
        return false;
    m_layout = ResizeLayout(scale);
    m_clientSize = window->size();
    return true;
}

void CResizeCtrl::Detach()
{
    HookWindow(nullptr);
}

bool CResizeCtrl::HookWindow(QWidget* window)
{
    if (window != GetHookedWindow()) {
        // The grip is a QPointer and turns null by itself here, also when the window has already
        // deleted its child.
        delete m_grip;
        m_controls.clear();
        m_layout.Clear();
    }
    return CSubclassWnd::HookWindow(window);
}

void CResizeCtrl::SetGripEnabled(bool enabled)
{
    QWidget* window = GetHookedWindow();
    if (window == nullptr)
        return;
    if (!enabled) {
        delete m_grip;
        return;
    }
    if (!m_grip) {
        m_grip = new QSizeGrip(window);
        m_grip->setObjectName(QStringLiteral("sizeGrip"));
    }
    const int extent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    m_grip->setFixedSize(extent, extent);
    PlaceGrip();
    m_grip->show();
}

QWidget* CResizeCtrl::grip() const
{
    return m_grip;
}

QWidget* CResizeCtrl::FindControl(const QWidget* window, int controlNumber)
{
    if (window == nullptr)
        return nullptr;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        // A child without the property would convert to 0, so the validity check keeps it from
        // matching control number 0.
        const QVariant number = child->property(kControlIdProperty);
        if (number.isValid() && number.toInt() == controlNumber)
            return child;
    }
    return nullptr;
}

bool CResizeCtrl::Add(int controlNumber, int left, int top, int width, int height)
{
    return Add(FindControl(GetHookedWindow(), controlNumber), left, top, width, height);
}

bool CResizeCtrl::Add(QWidget* control, int left, int top, int width, int height)
{
    const bool exists = IsHooked() && control != nullptr;
    const QRect geometry = exists ? control->geometry() : QRect();
    // A key is used up only on success and m_nextKey is not reset on detaching, so no key comes
    // back for another control.
    const int key = m_nextKey;
    if (!m_layout.Add(key, {left, top, width, height},
                      {geometry.x(), geometry.y(), geometry.width(), geometry.height()}, exists))
        return false;
    m_controls[key] = control;
    ++m_nextKey;
    return true;
}

void CResizeCtrl::SetMinimumTrackingSize()
{
    if (QWidget* window = GetHookedWindow())
        window->setMinimumSize(window->size());
}

bool CResizeCtrl::WindowProc(QEvent* event)
{
    // The event goes down the chain first, as Detach cuts the link to the next hook.
    const bool handled = CSubclassWnd::WindowProc(event);
    if (event->type() == QEvent::Resize)
        OnResize(static_cast<QResizeEvent*>(event)->size());
    else if (event->type() == DestroyEventType())
        Detach();
    return handled;
}

void CResizeCtrl::OnResize(const QSize& newSize)
{
    // Moving controls can resize the window again; such a nested call leaves m_clientSize alone,
    // so the next resize includes its difference.
    if (m_bApplying)
        return;
    m_bApplying = true;
    // Differences count from the last size handled: 400x300 to 440x290 gives dx 40 and dy -10, and
    // the next resize starts from 440x290.
    const int dx = newSize.width() - m_clientSize.width();
    const int dy = newSize.height() - m_clientSize.height();
    m_clientSize = newSize;
    const std::vector<ResizeLayout::Moved> moved = m_layout.Resize(dx, dy);
    if (!moved.empty()) {
        // One repaint for the whole batch instead of one per control.
        QWidget* window = GetHookedWindow();
        const bool updates = window->updatesEnabled();
        window->setUpdatesEnabled(false);
        for (const ResizeLayout::Moved& entry : moved) {
            const auto control = m_controls.find(entry.controlId);
            // A control deleted since its registration has become null and is skipped.
            if (control != m_controls.end() && control->second)
                control->second->setGeometry(entry.rect.left, entry.rect.top, entry.rect.width, entry.rect.height);
        }
        window->setUpdatesEnabled(updates);
    }
    PlaceGrip();
    m_bApplying = false;
}

void CResizeCtrl::PlaceGrip()
{
    const QWidget* window = GetHookedWindow();
    if (!m_grip || window == nullptr)
        return;
    // A 16 pixel grip in a 400x300 window goes to 384,284.
    m_grip->move(window->width() - m_grip->width(), window->height() - m_grip->height());
    m_grip->raise();
}
