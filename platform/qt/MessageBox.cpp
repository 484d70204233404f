/*
 * Shows a modal message box over the active window, waits for the answer and returns it as kIdOk
 * or kIdCancel.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int AfxMessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(ToQtIcon(icon), QString::fromLatin1(kApplicationName), QString::fromLocal8Bit(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // By default Qt guesses the format, and a text that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::OkCancel) {
        box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        // Escape gives kIdOk when OK is the only button, but kIdCancel when there is a Cancel
        // button.
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? kIdOk : kIdCancel;
}
