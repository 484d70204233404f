#pragma once
// A dialog built in memory from one of the program's templates and run by the system's dialog manager: the dialog
// role of a class library, in our own few lines. Every button, shortcut and menu item reaches it as a command number
// through one command table; data exchange moves the members to and from the controls. Its dialog procedure only
// dispatches: each message it takes goes to a member named after it.

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "res/DialogTemplate.h"

class TemplateDialog {
public:
    // An unknown template number gives a dialog that cannot be created.
    explicit TemplateDialog(int templateId, HWND parent = nullptr);
    // A window still open is destroyed without its handlers, which belong to the part of the object already gone.
    virtual ~TemplateDialog();
    TemplateDialog(const TemplateDialog&) = delete;
    TemplateDialog& operator=(const TemplateDialog&) = delete;

    // The application's main window, which a dialog without a parent takes as its owner, so that the main window is
    // disabled while the dialog runs modally; nullptr when there is none.
    [[nodiscard]] static TemplateDialog* GetMainWnd();
    static void SetMainWnd(TemplateDialog* dialog);

    // Runs the dialog modally, owned by its parent or else by the main window; returns what EndDialog was given
    // (kIdOk, kIdCancel, ...), or -1 when the window could not be created.
    INT_PTR DoModal();
    // Creates the window without a modal run, shown when the template says so; false when it could not be created.
    bool Create();
    // Ends the modal run with `result`, or destroys the window that Create made.
    void EndDialog(INT_PTR result);

    // The dialog's window while it exists, else nullptr.
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }
    // The control with this number, or nullptr (also before the window exists).
    [[nodiscard]] HWND Control(int number) const;
    [[nodiscard]] const DialogTemplate* dialogTemplate() const { return m_template; }

    // The handler of a command replaces any earlier one; commands 1 and 2 run OnOK and OnCancel when they have none.
    void SetCommandHandler(int command, std::function<void()> handler);
    // Runs the command's handler; a command without one (other than 1 and 2) is ignored.
    void OnCommand(int command);

    // Moves data between the members and the controls: true loads the members from the controls and validates.
    bool UpdateData(bool saveAndValidate = true);

protected:
    // Exchanges the members with the controls; returns false when a saved value is refused.
    virtual bool DoDataExchange(bool saveAndValidate);
    // Runs once the controls exist; returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    // Loads the members from the controls and, when they are accepted, ends the dialog with kIdOk.
    virtual void OnOK();
    virtual void OnCancel();
    // Runs when the window is destroyed, after the hooks on its window procedure have seen it.
    virtual void OnDestroy();

    // The messages a dialog of the program may take; each returns whether it handled the message, and the
    // system's default handling follows when it did not.
    virtual bool OnSysCommand(UINT command);
    virtual bool OnNotify(const NMHDR& header, LRESULT& result);
    virtual bool OnDrawItem(int controlId, const DRAWITEMSTRUCT& item);
    virtual bool OnMeasureItem(int controlId, MEASUREITEMSTRUCT& item);
    // `window` is the window clicked, `screenPoint` where (-1, -1 when the keyboard asked for the menu).
    virtual bool OnContextMenu(HWND window, POINT screenPoint);
    virtual bool OnPaint();
    virtual bool OnLButtonUp(POINT clientPoint);
    virtual bool OnRButtonUp(POINT clientPoint);
    // The icon to drag while minimised; nullptr lets the system choose.
    virtual HICON OnQueryDragIcon();

    // Centres the window on its owner, or on the primary screen's work area when it has no owner shown, and keeps
    // it inside the work area of that screen. Done after OnInitDialog to a dialog that did not place itself there.
    void CenterWindow() const;

    // Exchanges an 8-bit text with the text of the numbered control; a missing control leaves `value` alone.
    void ExchangeText(bool saveAndValidate, int number, std::string& value);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR HandleNotify(const NMHDR& header);
    void Detach();
    [[nodiscard]] HWND Owner() const;

    const DialogTemplate* m_template;
    HWND m_hParent;
    HWND m_hWnd = nullptr;
    bool m_bModal = false;
    std::map<int, std::function<void()>> m_handlers;
};
