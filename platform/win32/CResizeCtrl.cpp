/*
 * Keeps a hooked window's child controls in step with its size, and gives the window a size grip
 * and a smallest size. Create hooks the window and notes its client size; Add then hands
 * ResizeLayout each control's present rectangle, so controls are registered after Create. From
 * there messages drive the work through WindowProc: a new size becomes a difference, ResizeLayout
 * answers with new rectangles and MoveControls applies them. The two sides share one key, a
 * control's position in m_controls.
 */
#include "platform/win32/CResizeCtrl.h"

#include <windowsx.h>

#include "platform/win32/WindowDc.h"

namespace {

// The grip's square in a client area of `client`'s size.
RECT GripSquare(SIZE client)
{
    // A client area of 400 by 300 with scroll bars 17 pixels thick gives 383, 283, 400, 300.
    return {client.cx - GetSystemMetrics(SM_CXVSCROLL), client.cy - GetSystemMetrics(SM_CYHSCROLL), client.cx,
            client.cy};
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

}  // namespace

CResizeCtrl::~CResizeCtrl()
{
    // The base destructor only unlinks the hook, which would leave the grip's picture on a window
    // that lives on.
    Detach();
}

bool CResizeCtrl::Create(HWND window, int scale)
{
    Detach();
    if (!HookWindow(window))
        return false;
    m_layout = ResizeLayout(scale);
    m_clientSize = ClientSize(window);
    return true;
}

void CResizeCtrl::Detach()
{
    HookWindow(nullptr);
}

bool CResizeCtrl::HookWindow(HWND window)
{
    // This runs before the base call because SetGripEnabled needs the old window to have the grip
    // erased from it. Hooking the same window again keeps the registrations and makes this hook
    // the newest of its chain.
    if (window != GetHookedWindow()) {
        SetGripEnabled(false);
        m_controls.clear();
        m_layout.Clear();
        m_bMinTrackSize = false;
    }
    return CSubclassWnd::HookWindow(window);
}

void CResizeCtrl::SetGripEnabled(bool enabled)
{
    const HWND window = GetHookedWindow();
    if (window == nullptr || enabled == m_bGrip)
        return;
    m_bGrip = enabled;
    const RECT square = GripSquare(ClientSize(window));
    InvalidateRect(window, &square, TRUE);
}

RECT CResizeCtrl::GripRect() const
{
    const HWND window = GetHookedWindow();
    if (!m_bGrip || window == nullptr || IsIconic(window) || IsZoomed(window))
        return {};
    return GripSquare(ClientSize(window));
}

HWND CResizeCtrl::FindControl(HWND window, int controlNumber)
{
    return window != nullptr ? GetDlgItem(window, controlNumber) : nullptr;
}

bool CResizeCtrl::Add(int controlNumber, int left, int top, int width, int height)
{
    return Add(FindControl(GetHookedWindow(), controlNumber), left, top, width, height);
}

bool CResizeCtrl::Add(HWND control, int left, int top, int width, int height)
{
    const HWND window = GetHookedWindow();
    // GA_PARENT accepts direct children only: the new positions are applied in the coordinates of
    // a control's own parent.
    const bool exists =
        window != nullptr && control != nullptr && IsWindow(control) && GetAncestor(control, GA_PARENT) == window;
    RECT rect{};
    if (exists) {
        GetWindowRect(control, &rect);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    }
    const int key = static_cast<int>(m_controls.size());
    if (!m_layout.Add(key, {left, top, width, height},
                      {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}, exists))
        return false;
    // Stored only once the layout has accepted the key, so a refused control takes up no position
    // and the next one is offered the same key.
    m_controls.push_back(control);
    return true;
}

void CResizeCtrl::SetMinimumTrackingSize()
{
    RECT frame{};
    if (!IsHooked() || !GetWindowRect(GetHookedWindow(), &frame))
        return;
    m_minTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
    m_bMinTrackSize = true;
}

LRESULT CResizeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window's own handling comes first: the grip is then drawn over its painting, its minimum
    // size can be replaced, and WM_DESTROY still reaches it, as a detached hook passes nothing on.
    const LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
    switch (message) {
        case WM_SIZE:
            OnSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            break;
        case WM_PAINT:
            OnPaint();
            break;
        case WM_NCHITTEST:
            return OnNcHitTest(lParam, result);
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
            break;
        case WM_DESTROY:
            Detach();
            break;
        default:
            break;
    }
    return result;
}

void CResizeCtrl::OnSize(int width, int height)
{
    // A size change that arrives while the controls are being moved is skipped without being
    // recorded, so the next one handled includes its difference.
    if (m_bApplying || !IsHooked())
        return;
    m_bApplying = true;
    const SIZE former = m_clientSize;
    m_clientSize = {width, height};
    // Growing from 400 by 300 to 500 by 320 passes on 100 and 20; going back passes on -100 and
    // -20.
    MoveControls(m_layout.Resize(width - former.cx, height - former.cy));
    if (m_bGrip) {
        // The window does not repaint the whole client area when it is resized.
        const RECT formerGrip = GripSquare(former);
        const RECT grip = GripSquare(m_clientSize);
        InvalidateRect(GetHookedWindow(), &formerGrip, TRUE);
        InvalidateRect(GetHookedWindow(), &grip, TRUE);
    }
    m_bApplying = false;
}

void CResizeCtrl::MoveControls(const std::vector<ResizeLayout::Moved>& moved) const
{
    if (moved.empty())
        return;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(moved.size()));
    for (const ResizeLayout::Moved& entry : moved) {
        const HWND control = m_controls[static_cast<std::size_t>(entry.controlId)];
        // A control that went since it was registered would spoil the whole batch. No control keeps its former
        // pixels: the batch moves one control after another, so one can carry off a picture that another has just
        // been moved over; the dialog, which does not clip its children, erases what it uncovers over the controls
        // carried there; and a control or a child of one (the list's header) would paint only what it uncovers.
        if (batch != nullptr && IsWindow(control))
            batch = DeferWindowPos(batch, control, nullptr, entry.rect.left, entry.rect.top, entry.rect.width,
                                   entry.rect.height, SWP_NOZORDER | SWP_NOCOPYBITS);
    }
    // The batch is null once a deferred call has failed; the moves gathered so far are then
    // dropped, as they take effect only here.
    if (batch != nullptr)
        EndDeferWindowPos(batch);
}

void CResizeCtrl::OnPaint() const
{
    RECT grip = GripRect();
    if (IsRectEmpty(&grip))
        return;
    const WindowDc dc(GetHookedWindow());
    if (dc.Get() != nullptr)
        DrawFrameControl(dc.Get(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

LRESULT CResizeCtrl::OnNcHitTest(LPARAM point, LRESULT passedOn) const
{
    // The point is in screen coordinates, which are negative on a monitor left of the primary one;
    // these macros keep the sign, where LOWORD would turn -5 into 65531.
    POINT client{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    const RECT grip = GripRect();
    if (!ScreenToClient(GetHookedWindow(), &client) || !PtInRect(&grip, client))
        return passedOn;
    // With this answer the system starts a diagonal resize when the grip is dragged, although the
    // point lies in the client area.
    return HTBOTTOMRIGHT;
}

void CResizeCtrl::OnGetMinMaxInfo(MINMAXINFO* info) const
{
    // Until a size has been recorded, the limit already in the structure stands.
    if (m_bMinTrackSize && info != nullptr)
        info->ptMinTrackSize = {m_minTrackSize.cx, m_minTrackSize.cy};
}
