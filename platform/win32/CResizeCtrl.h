#pragma once
// The layout kit on Win32: keeps a window's controls in proportion while the window is resized, draws a size grip in
// the bottom right corner of the client area and holds the window's minimum tracking size.
//
// How the main dialog uses it (a member, `m_resizer`): at the end of its set-up it calls Create(dialog, 100),
// SetGripEnabled(true), Add for 1002 (0, 0, 100, 100), 1003 (0, 100, 100, 0), 1 (100, 0, 0, 0), 1001 and 1004
// (100, 100, 0, 0), then SetMinimumTrackingSize(), and only then creates the placement keeper, which hooks the
// dialog on top of the kit. The kit lets the window go by itself at WM_DESTROY, and at its own destruction.

#include <windows.h>

#include <vector>

#include "platform/ResizeLayout.h"
#include "platform/win32/CSubclassWnd.h"

class CResizeCtrl : public CSubclassWnd {
public:
    CResizeCtrl() = default;
    ~CResizeCtrl() override;

    // Hooks `window` and records its current client size. A kit that is already attached lets its old window go
    // first; a null window only detaches.
    bool Create(HWND window, int scale = ResizeLayout::kDefaultScale);
    // Gives the window back and forgets the registered controls, the grip and the minimum size; nothing happens when
    // not attached.
    void Detach();
    [[nodiscard]] bool IsAttached() const { return IsHooked(); }

    // Moving to another window, or none, takes the grip away and forgets the registered controls and the minimum size.
    bool HookWindow(HWND window) override;

    void SetGripEnabled(bool enabled);
    // The grip's square in client coordinates: as wide as a vertical scroll bar, as high as a horizontal one, in the
    // bottom right corner. Empty while there is no grip, or while the window is minimised or maximised (it could not
    // be sized then).
    [[nodiscard]] RECT GripRect() const;

    // Registers a child of the window, found by its number, with its shares of each size change; false when the kit
    // is not attached, the control is no child of the window or the shares are out of bounds.
    bool Add(int controlNumber, int left, int top, int width, int height);
    bool Add(HWND control, int left, int top, int width, int height);

    // The window's present size, with its frame, becomes the smallest it can be made by the frame or the grip.
    void SetMinimumTrackingSize();

    // The child of `window` that carries this control number, or nullptr.
    [[nodiscard]] static HWND FindControl(HWND window, int controlNumber);

protected:
    // Follows each resize after the window's own handling, draws the grip after each paint, answers a hit test in the
    // grip as the bottom right corner of the frame, holds the minimum size and gives the window back at WM_DESTROY.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnSize(int width, int height);
    void OnPaint() const;
    [[nodiscard]] LRESULT OnNcHitTest(LPARAM point, LRESULT passedOn) const;
    void OnGetMinMaxInfo(MINMAXINFO* info) const;
    // Moves the controls in one deferred batch, each to be painted anew, whole.
    void MoveControls(const std::vector<ResizeLayout::Moved>& moved) const;

    ResizeLayout m_layout;
    // Registration keys of ResizeLayout, which are positions here, to the controls they stand for.
    std::vector<HWND> m_controls;
    SIZE m_clientSize{};
    SIZE m_minTrackSize{};
    bool m_bMinTrackSize = false;
    bool m_bGrip = false;
    bool m_bApplying = false;
};
