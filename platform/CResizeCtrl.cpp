/*
 * Moves and sizes a window's registered controls as the window is resized. Create attaches an
 * event filter to the window and records its size; Add then registers controls with the layout
 * under internal keys. Each resize event is turned into a width and height change, the layout
 * answers with the new rectangles, and these are applied to the controls found by key. Controls
 * can only be added usefully after Create, since Create and Detach both empty the registrations.
 */
#include "platform/CResizeCtrl.h"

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
    // Runs before the null check, so Create(nullptr, ...) still lets go of the former window, its
    // grip and its controls.
    Detach();
    if (window == nullptr)
        return false;
    m_window = window;
    m_layout = ResizeLayout(scale);
    // The baseline of the first resize: OnResize measures its change from here.
    m_clientSize = window->size();
    window->installEventFilter(this);
    // Once the window is gone there is nothing left to give back.
    connect(window, &QObject::destroyed, this, [this] {
        m_controls.clear();
        m_layout.Clear();
    });
    return true;
}

void CResizeCtrl::Detach()
{
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    delete m_grip;
    m_window = nullptr;
    m_controls.clear();
    m_layout.Clear();
}

void CResizeCtrl::SetGripEnabled(bool enabled)
{
    if (!m_window)
        return;
    if (!enabled) {
        delete m_grip;
        return;
    }
    // An existing grip is kept and only sized and placed again, so enabling twice does not create
    // a second one.
    if (!m_grip) {
        m_grip = new QSizeGrip(m_window);
        m_grip->setObjectName(QStringLiteral("sizeGrip"));
    }
    const int extent = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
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
        const QVariant number = child->property(kControlIdProperty);
        // Without isValid() a child lacking the property would convert to 0 and be taken for
        // control number 0.
        if (number.isValid() && number.toInt() == controlNumber)
            return child;
    }
    return nullptr;
}

bool CResizeCtrl::Add(int controlNumber, int left, int top, int width, int height)
{
    // A number that is not found arrives in the other overload as a null control.
    return Add(FindControl(m_window, controlNumber), left, top, width, height);
}

bool CResizeCtrl::Add(QWidget* control, int left, int top, int width, int height)
{
    const bool exists = m_window && control != nullptr;
    const QRect geometry = exists ? control->geometry() : QRect();
    // The layout knows controls by this running key, not by their control number, so controls
    // without a number can be added too. The key is used up only when the layout accepts the
    // control.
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
    // The window's size at the time of the call becomes its minimum, so call this while it has the
    // smallest size wanted.
    if (m_window)
        m_window->setMinimumSize(m_window->size());
}

bool CResizeCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        OnResize(static_cast<QResizeEvent*>(event)->size());
    // The base class returns false, so the window still receives the resize event itself.
    return QObject::eventFilter(watched, event);
}

void CResizeCtrl::OnResize(const QSize& newSize)
{
    // A resize that arrives while controls are being placed is skipped. m_clientSize does not take
    // its size, so the next resize's change includes it.
    if (m_bApplying)
        return;
    m_bApplying = true;
    // From 400x300 to 450x280 this gives dx = 50 and dy = -20.
    const int dx = newSize.width() - m_clientSize.width();
    const int dy = newSize.height() - m_clientSize.height();
    m_clientSize = newSize;
    const std::vector<ResizeLayout::Moved> moved = m_layout.Resize(dx, dy);
    if (!moved.empty()) {
        // One repaint for the whole batch instead of one per control.
        const bool updates = m_window->updatesEnabled();
        m_window->setUpdatesEnabled(false);
        for (const ResizeLayout::Moved& entry : moved) {
            const auto control = m_controls.find(entry.controlId);
            if (control != m_controls.end() && control->second)
                control->second->setGeometry(entry.rect.left, entry.rect.top, entry.rect.width, entry.rect.height);
        }
        // Restores the former state rather than true, so a window whose updates were already off
        // stays that way.
        m_window->setUpdatesEnabled(updates);
    }
    PlaceGrip();
    m_bApplying = false;
}

void CResizeCtrl::PlaceGrip()
{
    if (!m_grip || !m_window)
        return;
    // Bottom right corner: a 16 pixel grip in a 400x300 window goes to (384, 284). It is raised so
    // that sibling controls do not cover it.
    m_grip->move(m_window->width() - m_grip->width(), m_window->height() - m_grip->height());
    m_grip->raise();
}
