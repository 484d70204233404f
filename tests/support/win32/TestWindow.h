#pragma once
// A top-level ANSI window of the tests' own class, with a dialog's background, destroyed with the object unless the
// test destroyed it first. Each message goes to `m_onMessage` when set; what it answers is the window's answer,
// nothing lets DefWindowProcA answer.

#include <windows.h>

#include <functional>
#include <optional>

namespace testing_support {

class TestWindow {
public:
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    // A window whose client area has the given size, at (left, top), shown or not.
    TestWindow(int clientWidth, int clientHeight, bool visible = true, int left = 100, int top = 80)
    {
        RECT frame{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
        m_hWnd = CreateWindowExA(0, ClassName(), "Zentrik test", kStyle | (visible ? WS_VISIBLE : 0), left, top,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), this);
    }
    ~TestWindow()
    {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    [[nodiscard]] HWND get() const { return m_hWnd; }

    // A push button child with the control number `number` at `rect` in client coordinates.
    HWND AddChild(int number, const RECT& rect, bool visible = true) const
    {
        return CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_PUSHBUTTON | (visible ? WS_VISIBLE : 0), rect.left,
                               rect.top, rect.right - rect.left, rect.bottom - rect.top, m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(number)), GetModuleHandleA(nullptr),
                               nullptr);
    }

    // The procedure the window was created with.
    static WNDPROC Procedure() { return &WindowProcedure; }

    Handler m_onMessage;

private:
    static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

    static const char* ClassName()
    {
        static const char* const name = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = &WindowProcedure;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
            windowClass.lpszClassName = "ZentrikTestWindow";
            RegisterClassA(&windowClass);
            return windowClass.lpszClassName;
        }();
        return name;
    }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self != nullptr && self->m_onMessage) {
            if (const std::optional<LRESULT> answer = self->m_onMessage(message, wParam, lParam))
                return *answer;
        }
        if (message == WM_NCDESTROY && self != nullptr)
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND m_hWnd = nullptr;
};

}  // namespace testing_support
