#pragma once
// Answers the system's message boxes of this thread, found by class and caption (the application's name), and records
// what each showed: its caption, its text, its icon and its owner.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"

namespace testing_support {

// What a message box showed, and the window that owned it (nullptr for none).
struct MessageBoxSeen {
    std::string caption;
    std::string text;
    std::optional<MessageIcon> icon;
    HWND owner = nullptr;
};

// The icon of a message box, recognised among the system's four, or nothing.
inline std::optional<MessageIcon> MessageBoxIcon(HWND box)
{
    const std::pair<LPCSTR, MessageIcon> icons[] = {{IDI_ERROR, MessageIcon::Error},
                                                    {IDI_WARNING, MessageIcon::Warning},
                                                    {IDI_INFORMATION, MessageIcon::Information},
                                                    {IDI_QUESTION, MessageIcon::Question}};
    for (HWND child : ChildrenOfClass(box, "Static")) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        const auto shown = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        for (const auto& [resource, icon] : icons) {
            if (shown != nullptr && shown == LoadIconA(nullptr, resource))
                return icon;
        }
    }
    return std::nullopt;
}

// Whether `window` is a message box: a dialog of buttons and static texts alone, unlike a window of the program's
// that carries the same caption.
inline bool IsMessageBox(HWND window)
{
    std::size_t controls = 0;
    for (const char* kind : {"Button", "Static"}) controls += ChildrenOfClass(window, kind).size();
    return controls > 0 && controls == ChildrenOfClass(window, "").size();
}

// The message's text: the box's static text that is no icon.
inline std::string MessageBoxText(HWND box)
{
    for (HWND child : ChildrenOfClass(box, "Static")) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && !WindowText(child).empty())
            return WindowText(child);
    }
    return {};
}

// Records the box and presses the button `answer` (kIdOk or kIdCancel); a box without that button is closed as the
// close box would close it.
inline MessageBoxSeen AnswerMessageBox(HWND box, int answer)
{
    MessageBoxSeen seen{WindowText(box), MessageBoxText(box), MessageBoxIcon(box), GetWindow(box, GW_OWNER)};
    HWND button = GetDlgItem(box, answer);
    if (button != nullptr && IsWindowVisible(button))
        Click(button);
    else
        PostMessageA(box, WM_CLOSE, 0, 0);
    return seen;
}

// The next message box of this thread, captioned with the application's name, answered with `answer`.
class ExpectedMessageBox {
public:
    explicit ExpectedMessageBox(int answer = kIdOk, Presence presence = Presence::Required)
        : m_seen(std::make_shared<std::optional<MessageBoxSeen>>()),
          m_expected("message box", kDialogClass, kApplicationName,
                     [seen = m_seen, answer](HWND box) { *seen = AnswerMessageBox(box, answer); }, presence,
                     IsMessageBox)
    {
    }

    // What the box showed; nothing while it has not come.
    [[nodiscard]] const std::optional<MessageBoxSeen>& seen() const { return *m_seen; }

private:
    std::shared_ptr<std::optional<MessageBoxSeen>> m_seen;
    ExpectedWindow m_expected;
};

// Message boxes answered one after the other, each with its own button, every one recorded. Boxes beyond the
// expected ones are answered with OK and recorded too, so a test can tell "exactly these" without hanging.
class MessageBoxSequence {
public:
    explicit MessageBoxSequence(std::vector<int> answers) : m_answers(std::move(answers)) { ExpectNext(); }
    MessageBoxSequence(const MessageBoxSequence&) = delete;
    MessageBoxSequence& operator=(const MessageBoxSequence&) = delete;

    [[nodiscard]] const std::vector<MessageBoxSeen>& seen() const { return m_seen; }

private:
    // Only one answer waits at a time, so each box meets the answer meant for it.
    void ExpectNext()
    {
        const std::size_t index = m_expected.size();
        const bool expected = index < m_answers.size();
        const int answer = expected ? m_answers[index] : kIdOk;
        m_expected.push_back(std::make_unique<ExpectedWindow>(
            "message box " + std::to_string(index + 1), kDialogClass, kApplicationName,
            [this, answer](HWND box) {
                m_seen.push_back(AnswerMessageBox(box, answer));
                ExpectNext();
            },
            expected ? Presence::Required : Presence::Optional, IsMessageBox));
    }

    std::vector<int> m_answers;
    std::vector<MessageBoxSeen> m_seen;
    std::vector<std::unique_ptr<ExpectedWindow>> m_expected;
};

inline void PrintTo(const MessageBoxSeen& seen, std::ostream* os)
{
    *os << "box \"" << seen.caption << "\": \"" << seen.text << "\", icon "
        << (seen.icon ? static_cast<int>(*seen.icon) : -1);
}

}  // namespace testing_support
