/*
 * Ties a C++ object to a system dialog window for as long as that window exists. DoModal and
 * Create pass the object's address to DialogProc, which stores it in the window at WM_INITDIALOG
 * and from then on hands messages to Dispatch, and so to the virtual handlers. Detach cuts the tie
 * when the window or the object goes, after which the window's messages find no object. One object
 * serves one window at a time, and m_bModal decides how that window has to be closed.
 */
#include "ui/win32/TemplateDialog.h"

#include <windowsx.h>

#include <vector>

#include "platform/MessageBox.h"
#include "platform/win32/MessageBoxOwner.h"
#include "res/win32/DialogResource.h"
#include "ui/WindowPlacement.h"

namespace {

// Returned by reference so that SetMainWnd can assign through it. The pointer does not own the
// dialog; the destructor clears it when the registered dialog goes.
TemplateDialog*& MainWindow()
{
    static TemplateDialog* mainWindow = nullptr;
    return mainWindow;
}

}  // namespace

TemplateDialog* TemplateDialog::GetMainWnd()
{
    return MainWindow();
}

void TemplateDialog::SetMainWnd(TemplateDialog* dialog)
{
    MainWindow() = dialog;
}

TemplateDialog::TemplateDialog(int templateId, HWND parent)
    : m_template(FindDialogTemplate(templateId)), m_hParent(parent)
{
}

TemplateDialog::~TemplateDialog()
{
    if (MainWindow() == this)
        MainWindow() = nullptr;
    if (m_hWnd == nullptr)
        return;
    // Detach clears m_hWnd, so the handle is copied first. Detaching has to come before the
    // closing calls, because the messages they send would otherwise reach virtual handlers of an
    // object being destroyed.
    HWND window = m_hWnd;
    Detach();
    if (m_bModal)
        ::EndDialog(window, kIdCancel);
    else
        DestroyWindow(window);
}

INT_PTR TemplateDialog::DoModal()
{
    if (m_template == nullptr || m_hWnd != nullptr)
        return -1;
    const DialogResource resource(*m_template);
    // Set before the call, which returns only when the dialog has ended: a handler calling
    // EndDialog meanwhile, even from OnInitDialog, must find it true.
    m_bModal = true;
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), resource.Get(), Owner(), DialogProc,
                                                   reinterpret_cast<LPARAM>(this));
    m_bModal = false;
    return result;
}

bool TemplateDialog::Create()
{
    if (m_template == nullptr || m_hWnd != nullptr)
        return false;
    // The resource may go when this function returns, as the system needs the template only while
    // it creates the window.
    const DialogResource resource(*m_template);
    m_bModal = false;
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), resource.Get(), Owner(), DialogProc,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

void TemplateDialog::EndDialog(INT_PTR result)
{
    if (m_hWnd == nullptr)
        return;
    // The modal call only marks the run as ended, so the window outlives the current handler.
    // DestroyWindow sends its messages at once, and m_hWnd is already nullptr when it returns.
    if (m_bModal)
        ::EndDialog(m_hWnd, result);
    else
        DestroyWindow(m_hWnd);
}

HWND TemplateDialog::Control(int number) const
{
    return m_hWnd == nullptr ? nullptr : GetDlgItem(m_hWnd, number);
}

void TemplateDialog::SetCommandHandler(int command, std::function<void()> handler)
{
    m_handlers[command] = std::move(handler);
}

void TemplateDialog::OnCommand(int command)
{
    const auto handler = m_handlers.find(command);
    // An empty function counts as no handler, so setting one for kIdOk or kIdCancel brings back
    // the default action.
    if (handler != m_handlers.end() && handler->second)
        handler->second();
    else if (command == kIdOk)
        OnOK();
    else if (command == kIdCancel)
        OnCancel();
}

bool TemplateDialog::UpdateData(bool saveAndValidate)
{
    return DoDataExchange(saveAndValidate);
}

bool TemplateDialog::DoDataExchange(bool /*saveAndValidate*/)
{
    return true;
}

bool TemplateDialog::OnInitDialog()
{
    // The result of the exchange also answers the focus question: a DoDataExchange that returns
    // false here leaves the focus for the dialog to set.
    return UpdateData(false);
}

void TemplateDialog::OnOK()
{
    // A refused value keeps the dialog open with what the user entered.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void TemplateDialog::OnCancel()
{
    EndDialog(kIdCancel);
}

void TemplateDialog::OnDestroy() {}

bool TemplateDialog::OnSysCommand(UINT /*command*/)
{
    return false;
}

bool TemplateDialog::OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/)
{
    return false;
}

bool TemplateDialog::OnDrawItem(int /*controlId*/, const DRAWITEMSTRUCT& /*item*/)
{
    return false;
}

bool TemplateDialog::OnMeasureItem(int /*controlId*/, MEASUREITEMSTRUCT& /*item*/)
{
    return false;
}

bool TemplateDialog::OnContextMenu(HWND /*window*/, POINT /*screenPoint*/)
{
    return false;
}

bool TemplateDialog::OnPaint()
{
    return false;
}

bool TemplateDialog::OnLButtonUp(POINT /*clientPoint*/)
{
    return false;
}

bool TemplateDialog::OnRButtonUp(POINT /*clientPoint*/)
{
    return false;
}

HICON TemplateDialog::OnQueryDragIcon()
{
    return nullptr;
}

void TemplateDialog::ExchangeText(bool saveAndValidate, int number, std::string& value)
{
    HWND control = Control(number);
    if (control == nullptr)
        return;
    if (!saveAndValidate) {
        SetWindowTextA(control, value.c_str());
        return;
    }
    const int length = GetWindowTextLengthA(control);
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    // The announced length may exceed the real one, so the count actually copied decides; 0 leaves
    // an empty text.
    const int copied = GetWindowTextA(control, text.data(), length + 1);
    value.assign(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

INT_PTR CALLBACK TemplateDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A box that a handler of the dialog shows speaks for the dialog.
    const MessageBoxOwner speaking(window);
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<TemplateDialog*>(lParam);
        // Stored before OnInitDialog, so that messages caused by filling the controls already
        // reach the object. Those that arrive before WM_INITDIALOG, such as WM_SETFONT, find no
        // object and get FALSE.
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        dialog->m_hWnd = window;
        RECT created{};
        GetWindowRect(window, &created);
        const bool focusFirst = dialog->OnInitDialog();
        // A dialog that placed itself while it set up keeps its place.
        RECT placed{};
        // OnInitDialog may have closed a window made by Create; Detach has then cleared m_hWnd and
        // there is nothing left to centre.
        if (dialog->m_hWnd != nullptr && GetWindowRect(window, &placed) && EqualRect(&created, &placed))
            dialog->CenterWindow();
        return focusFirst ? TRUE : FALSE;
    }
    auto* dialog = reinterpret_cast<TemplateDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    return dialog == nullptr ? FALSE : dialog->Dispatch(message, wParam, lParam);
}

INT_PTR TemplateDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_COMMAND:
            return HandleCommand(wParam, lParam);
        case WM_NOTIFY:
            return HandleNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_SYSCOMMAND:
            // The command is passed on unmasked. An override must clear the low four bits, which
            // the system uses itself, before comparing: 0xF012 becomes 0xF010, SC_MOVE.
            return OnSysCommand(static_cast<UINT>(wParam)) ? TRUE : FALSE;
        case WM_DRAWITEM:
            return OnDrawItem(static_cast<int>(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE
                                                                                                          : FALSE;
        case WM_MEASUREITEM:
            return OnMeasureItem(static_cast<int>(wParam), *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ? TRUE
                                                                                                           : FALSE;
        case WM_CONTEXTMENU:
            // These macros keep the sign, as screens left of or above the primary one have
            // negative coordinates: a low word of 0xFFFF gives -1, not 65535.
            return OnContextMenu(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})
                       ? TRUE
                       : FALSE;
        case WM_PAINT:
            // An override that returns true must have called BeginPaint and EndPaint, or the
            // window stays invalid and WM_PAINT keeps coming.
            return OnPaint() ? TRUE : FALSE;
        case WM_LBUTTONUP:
            return OnLButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? TRUE : FALSE;
        case WM_RBUTTONUP:
            return OnRButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? TRUE : FALSE;
        case WM_QUERYDRAGICON:
            // One of the few messages whose answer is the dialog procedure's own return value, so
            // DWLP_MSGRESULT is not used.
            return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
        case WM_DESTROY:
            // The controls and m_hWnd still exist here, so OnDestroy can read them; the tie is cut
            // only at WM_NCDESTROY, the window's last message.
            OnDestroy();
            return FALSE;
        case WM_NCDESTROY:
            Detach();
            return FALSE;
        default:
            return FALSE;
    }
}

INT_PTR TemplateDialog::HandleCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus and shortcuts send no control; of a control's notifications only a button's click is a command.
    if (lParam != 0 && GET_WM_COMMAND_CMD(wParam, lParam) != BN_CLICKED)
        return FALSE;
    // The answer is TRUE even when OnCommand finds nothing to run.
    OnCommand(GET_WM_COMMAND_ID(wParam, lParam));
    return TRUE;
}

INT_PTR TemplateDialog::HandleNotify(const NMHDR& header)
{
    LRESULT result = 0;
    if (!OnNotify(header, result))
        return FALSE;
    // A dialog procedure can return only whether it handled the message, so the real result goes
    // here, written last because messages handled in between could overwrite it.
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

void TemplateDialog::CenterWindow() const
{
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimised owner has no useful place on the screen to centre over.
    const bool overOwner = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
    const HMONITOR monitor = overOwner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                       : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT frame{};
    RECT over{};
    // The order matters: info.rcWork is read only once GetMonitorInfoA has filled it. If a call
    // fails, the window stays where it is.
    if (!GetMonitorInfoA(monitor, &info) || !GetWindowRect(m_hWnd, &frame) ||
        !(overOwner ? GetWindowRect(owner, &over) : CopyRect(&over, &info.rcWork)))
        return;
    const auto toRect = [](const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; };
    const Rect centred = CentredRect(toRect(frame), toRect(over), toRect(info.rcWork));
    SetWindowPos(m_hWnd, nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TemplateDialog::Owner() const
{
    if (m_hParent != nullptr)
        return m_hParent;
    const TemplateDialog* mainWindow = MainWindow();
    // The main dialog must not own itself, and one registered before its window exists yields
    // nullptr, thus no owner.
    return mainWindow != nullptr && mainWindow != this ? mainWindow->GetSafeHwnd() : nullptr;
}

void TemplateDialog::Detach()
{
    // The window's pointer is cleared while the handle is still known; a second call does nothing.
    if (m_hWnd != nullptr)
        SetWindowLongPtrA(m_hWnd, DWLP_USER, 0);
    m_hWnd = nullptr;
}
