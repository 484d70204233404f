#pragma once
// Test helper for modal boxes and dialogs. Each expected answer is an object the test owns: while it lives, a poll
// looks for the active modal widget of the wanted type and answers it once, from inside the widget's own event loop.
// Its destruction stops the poll, so nothing outlives the test; a required widget that never came fails the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace ModalAnswer {

inline constexpr int kPollMs = 5;

enum class Presence { Required, Optional };

// What a message box showed, filled in when it was answered.
struct MessageBoxSeen {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the first visible active modal T with `action` while it lives.
template <class T>
class Expected {
public:
    Expected(std::string what, std::function<void(T*)> action, Presence presence = Presence::Required)
        : m_state(std::make_shared<State>()), m_what(std::move(what)), m_presence(presence)
    {
        m_state->action = std::move(action);
        m_timer.setInterval(kPollMs);
        // The callback holds the state it touches, never the test's frame beyond the action itself.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [state = m_state, timer = &m_timer] {
            T* widget = qobject_cast<T*>(QApplication::activeModalWidget());
            if (state->shown || widget == nullptr || !widget->isVisible())
                return;
            state->shown = true;
            timer->stop();
            state->action(widget);
        });
        m_timer.start();
    }
    ~Expected()
    {
        m_timer.stop();
        if (m_presence == Presence::Required && !m_state->shown)
            ADD_FAILURE() << "the expected modal " << m_what << " never appeared";
    }
    Expected(const Expected&) = delete;
    Expected& operator=(const Expected&) = delete;

    [[nodiscard]] bool shown() const { return m_state->shown; }

private:
    struct State {
        bool shown = false;
        std::function<void(T*)> action;
    };

    std::shared_ptr<State> m_state;
    std::string m_what;
    Presence m_presence;
    QTimer m_timer;
};

// Records the next message box and presses `button` in it (or closes it when it has no such button).
class ExpectedMessageBox {
public:
    explicit ExpectedMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok,
                                Presence presence = Presence::Required)
        : m_seen(std::make_shared<MessageBoxSeen>()), m_expected("message box", Answer(m_seen, button), presence)
    {
    }

    [[nodiscard]] const MessageBoxSeen& seen() const { return *m_seen; }

private:
    static std::function<void(QMessageBox*)> Answer(std::shared_ptr<MessageBoxSeen> seen,
                                                    QMessageBox::StandardButton button)
    {
        return [seen = std::move(seen), button](QMessageBox* box) {
            seen->shown = true;
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            if (QAbstractButton* pressed = box->button(button))
                pressed->click();
            else
                box->reject();
        };
    }

    std::shared_ptr<MessageBoxSeen> m_seen;
    Expected<QMessageBox> m_expected;
};

// Ends the next modal dialog of type T through QDialog::accept or reject (some dialogs hide them).
template <class T = QDialog>
[[nodiscard]] std::unique_ptr<Expected<T>> AcceptDialog(Presence presence = Presence::Required)
{
    return std::make_unique<Expected<T>>(
        "dialog to accept", [](T* dialog) { static_cast<QDialog*>(dialog)->accept(); }, presence);
}

template <class T = QDialog>
[[nodiscard]] std::unique_ptr<Expected<T>> RejectDialog(Presence presence = Presence::Required)
{
    return std::make_unique<Expected<T>>(
        "dialog to reject", [](T* dialog) { static_cast<QDialog*>(dialog)->reject(); }, presence);
}

}  // namespace ModalAnswer
