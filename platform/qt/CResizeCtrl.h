#pragma once
// The layout kit: keeps a window's controls in proportion while the window is resized, adds a size grip in the
// bottom right corner and holds the window's minimum size.

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/ResizeLayout.h"
#include "platform/qt/CSubclassWnd.h"

class QSizeGrip;

// Hooks the window through the hook kit, so that hooks made after it see the window's events first.
class CResizeCtrl : public CSubclassWnd {
public:
    // Name of the dynamic property that carries a control's number.
    static constexpr const char* kControlIdProperty = "controlId";

    CResizeCtrl() = default;
    ~CResizeCtrl() override;

    // Hooks `window` and records its current client size. A kit that is already attached lets its old window go
    // first; a null window only detaches.
    bool Create(QWidget* window, int scale = ResizeLayout::kDefaultScale);
    // Gives the window back and forgets the registered controls; nothing happens when not attached. The kit does it
    // by itself when the window is destroyed.
    void Detach();
    [[nodiscard]] bool IsAttached() const { return IsHooked(); }

    // Moving to another window, or none, takes the grip away and forgets the registered controls.
    bool HookWindow(QWidget* window) override;

    void SetGripEnabled(bool enabled);
    [[nodiscard]] QWidget* grip() const;

    // Registers a child of the window, found by its number, with its shares of each size change; false when the
    // kit is not attached, the control does not exist or the shares are out of bounds.
    bool Add(int controlNumber, int left, int top, int width, int height);
    bool Add(QWidget* control, int left, int top, int width, int height);

    // The window's present size becomes the smallest it can be made.
    void SetMinimumTrackingSize();

    // The child of `window` that carries this control number, or nullptr.
    [[nodiscard]] static QWidget* FindControl(const QWidget* window, int controlNumber);

protected:
    // Follows each resize after the window's own handling, and gives the window back at its destruction.
    bool WindowProc(QEvent* event) override;

private:
    void OnResize(const QSize& newSize);
    void PlaceGrip();

    QPointer<QSizeGrip> m_grip;
    ResizeLayout m_layout;
    // Registration keys of ResizeLayout to the controls they stand for.
    std::map<int, QPointer<QWidget>> m_controls;
    int m_nextKey = 0;
    QSize m_clientSize;
    bool m_bApplying = false;
};
