#pragma once
// The window the program's message boxes speak for: while a MessageBoxOwner lives, every box of the thread is owned
// by its window, which the box disables while it runs and which takes the activation, and so the focus, back as
// the box closes. The dialogs name themselves for each message they handle, so that a box that a command asks for
// belongs to the dialog whose command it was.

#include <windows.h>

class MessageBoxOwner {
public:
    explicit MessageBoxOwner(HWND window);
    // The owner named before this one is the owner again.
    ~MessageBoxOwner();
    MessageBoxOwner(const MessageBoxOwner&) = delete;
    MessageBoxOwner& operator=(const MessageBoxOwner&) = delete;

    // The window of the newest owner still alive, when it is still a window; else the thread's active window;
    // nullptr when there is neither.
    [[nodiscard]] static HWND Current();

private:
    HWND m_hFormer;
};
