#pragma once
// Answers every message box that comes up while it lives, and counts them, so a test can tell "exactly once".

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace testing_support {

class MessageBoxCounter {
public:
    static constexpr int kPollMs = 5;

    MessageBoxCounter()
    {
        m_timer.setInterval(kPollMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            ++m_count;
            m_text = box->text();
            m_icon = box->icon();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_timer.start();
    }

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] QMessageBox::Icon icon() const { return m_icon; }

private:
    QTimer m_timer;
    int m_count = 0;
    QString m_text;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};

}  // namespace testing_support
