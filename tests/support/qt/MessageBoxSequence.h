#pragma once
// Answers message boxes one after the other, each with its own button, and records what each showed. Boxes beyond
// the expected ones are answered with OK and recorded too, so a test can tell "exactly these" without hanging.

#include <QMessageBox>
#include <memory>
#include <string>
#include <vector>

#include "support/qt/ModalAnswer.h"

namespace testing_support {

class MessageBoxSequence {
public:
    explicit MessageBoxSequence(std::vector<QMessageBox::StandardButton> buttons) : m_buttons(std::move(buttons))
    {
        ExpectNext();
    }
    MessageBoxSequence(const MessageBoxSequence&) = delete;
    MessageBoxSequence& operator=(const MessageBoxSequence&) = delete;

    // Every box answered so far, in order.
    [[nodiscard]] const std::vector<ModalAnswer::MessageBoxSeen>& seen() const { return m_seen; }

private:
    // Only one answer waits at a time, so each box meets the answer meant for it.
    void ExpectNext()
    {
        const std::size_t index = m_answers.size();
        const bool expected = index < m_buttons.size();
        const QMessageBox::StandardButton button = expected ? m_buttons[index] : QMessageBox::Ok;
        m_answers.push_back(std::make_unique<ModalAnswer::Expected<QMessageBox>>(
            "message box " + std::to_string(index + 1),
            [this, button](QMessageBox* box) {
                m_seen.push_back({true, box->windowTitle(), box->text(), box->icon()});
                if (QAbstractButton* pressed = box->button(button))
                    pressed->click();
                else
                    box->reject();
                ExpectNext();
            },
            expected ? ModalAnswer::Presence::Required : ModalAnswer::Presence::Optional));
    }

    std::vector<QMessageBox::StandardButton> m_buttons;
    std::vector<ModalAnswer::MessageBoxSeen> m_seen;
    std::vector<std::unique_ptr<ModalAnswer::Expected<QMessageBox>>> m_answers;
};

}  // namespace testing_support
