#pragma once
// Test helper for modal boxes and dialogs: a single-shot timer polls for the active modal widget of the wanted type
// and answers it from inside its own event loop, so a test can drive code that runs a modal box to the end.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace ModalAnswer {

inline constexpr int kPollMs = 10;
inline constexpr int kGiveUpMs = 5000;

// What a message box showed, filled in when it was answered.
struct MessageBoxSeen {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

namespace detail {

inline void Poll(std::function<bool()> tryAnswer, QDeadlineTimer deadline)
{
    QTimer::singleShot(kPollMs, [tryAnswer = std::move(tryAnswer), deadline]() mutable {
        if (tryAnswer() || deadline.hasExpired())
            return;
        Poll(std::move(tryAnswer), deadline);
    });
}

}  // namespace detail

// Runs `action` once on the next active modal widget that is a T; gives up silently after `giveUpMs`, so the test
// has to check what the action recorded.
template <class T>
void WhenShown(std::function<void(T*)> action, int giveUpMs = kGiveUpMs)
{
    detail::Poll(
        [action = std::move(action)] {
            T* widget = qobject_cast<T*>(QApplication::activeModalWidget());
            if (widget == nullptr || !widget->isVisible())
                return false;
            action(widget);
            return true;
        },
        QDeadlineTimer(giveUpMs));
}

// Records the next message box and presses `button` in it.
inline std::shared_ptr<MessageBoxSeen> AnswerMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok)
{
    auto seen = std::make_shared<MessageBoxSeen>();
    WhenShown<QMessageBox>([seen, button](QMessageBox* box) {
        seen->shown = true;
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        if (QAbstractButton* pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
    return seen;
}

// Ends the next modal dialog of type T with QDialog::accept or reject (through QDialog, where some dialogs hide
// them).
template <class T = QDialog>
void AcceptDialog()
{
    WhenShown<T>([](T* dialog) { static_cast<QDialog*>(dialog)->accept(); });
}

template <class T = QDialog>
void RejectDialog()
{
    WhenShown<T>([](T* dialog) { static_cast<QDialog*>(dialog)->reject(); });
}

}  // namespace ModalAnswer
