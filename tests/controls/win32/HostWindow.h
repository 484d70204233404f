/*
 * The constructor creates and shows the window and hands it the object's address, which the window
 * procedure keeps in the window's user data and uses to route messages to the recording vectors.
 * That address must stay good while the window lives, so the object cannot be copied. The window's
 * end clears the handle, so a test may call Destroy early and the destructor then does nothing.
 */
#pragma once
// A top-level window of the test's own that hosts the control under test and records what the control tells its
// parent: commands, column clicks and the item data of deleted rows.

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <vector>

class HostWindow {
public:
    explicit HostWindow(int width = 640, int height = 360)
    {
        // Static, so the class is registered once for all hosts; registering the same name again
        // would fail.
        static const ATOM kClass = Register();
        m_hWnd = CreateWindowExA(0, MAKEINTATOM(kClass), "Zentrik controls test", WS_POPUP | WS_BORDER, 10, 10, width,
                                 height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
        ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        UpdateWindow(m_hWnd);
    }
    ~HostWindow() { Destroy(); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    [[nodiscard]] HWND Hwnd() const { return m_hWnd; }

    // A list view with the styles of the main dialog's control 1002 filling the client area, as child `id`.
    HWND CreateList(int id)
    {
        RECT client{};
        GetClientRect(m_hWnd, &client);
        const HWND list = CreateWindowExA(
            0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_ALIGNLEFT, 0, 0,
            client.right, client.bottom, m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        UpdateWindow(list);
        return list;
    }

    void Destroy()
    {
        // DestroyWindow takes the child controls along and sends WM_NCDESTROY before it returns,
        // which sets m_hWnd to null.
        if (m_hWnd)
            DestroyWindow(m_hWnd);
    }

    std::vector<int> m_commands;
    std::vector<int> m_columnClicks;
    std::vector<LPARAM> m_deletedItemData;

private:
    static ATOM Register()
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = "ZentrikControlsTestHost";
        return RegisterClassExA(&windowClass);
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // WM_NCCREATE brings the pointer given to CreateWindowExA. Until it is stored, `host` is
        // null and messages get the default handling only.
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (host) {
            switch (message) {
                case WM_COMMAND:
                    host->m_commands.push_back(LOWORD(wParam));
                    return 0;
                case WM_NOTIFY:
                    host->OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
                    break;
                case WM_NCDESTROY:
                    host->m_hWnd = nullptr;
                    break;
                default:
                    break;
            }
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    void OnNotify(const NMHDR& notification)
    {
        // NMLISTVIEW begins with an NMHDR. Its further fields are read only after the code has
        // shown that the notification is one of the two list view kinds.
        const auto& list = reinterpret_cast<const NMLISTVIEW&>(notification);
        if (notification.code == LVN_COLUMNCLICK)
            m_columnClicks.push_back(list.iSubItem);
        else if (notification.code == LVN_DELETEITEM)
            m_deletedItemData.push_back(list.lParam);
    }

    HWND m_hWnd = nullptr;
};
