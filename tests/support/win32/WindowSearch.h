#pragma once
// Finding windows as a test does: top-level windows of this thread by class and caption, controls by number, and
// their texts and class names.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The class of the system's dialogs, message boxes among them.
inline constexpr const char* kDialogClass = "#32770";

inline std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

inline std::string ClassNameOf(HWND window)
{
    char name[256] = {};
    return std::string(name, static_cast<std::size_t>(GetClassNameA(window, name, sizeof name)));
}

inline BOOL CALLBACK AddVisibleWindow(HWND window, LPARAM found)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// The visible top-level windows of this thread, in the system's order (the topmost first).
inline std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), AddVisibleWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The visible, enabled top-level window of this thread with this class and, when `caption` is given, this caption,
// that `accepts` (when given) takes: the box a user could act on now (a window under a modal box is disabled).
// nullptr when there is none.
inline HWND FindActiveWindow(const std::string& className, const char* caption = nullptr,
                             const std::function<bool(HWND)>& accepts = {})
{
    for (HWND window : ThreadWindows()) {
        if (IsWindowEnabled(window) && ClassNameOf(window) == className &&
            (caption == nullptr || WindowText(window) == caption) && (!accepts || accepts(window)))
            return window;
    }
    return nullptr;
}

struct ChildSearch {
    std::string className;
    std::vector<HWND> found;
};

inline BOOL CALLBACK AddChildOfClass(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<ChildSearch*>(data);
    if (search->className.empty() || ClassNameOf(window) == search->className)
        search->found.push_back(window);
    return TRUE;
}

// The child windows of `parent` (at any depth) whose class is `className` (all of them for an empty one), in the
// order the system keeps them.
inline std::vector<HWND> ChildrenOfClass(HWND parent, const std::string& className)
{
    ChildSearch search{className, {}};
    EnumChildWindows(parent, AddChildOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace testing_support
