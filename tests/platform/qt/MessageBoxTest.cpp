/*
 * Checks that a message box shows the given text, caption and icon, and that the answer comes back
 * as the matching result number. Each test first sets up an object that answers the box, because
 * AfxMessageBox returns only once the box has been answered, and then compares the result or what
 * that object saw. Tables of cases pair the program's own icon and button values with those of Qt.
 * Escape and text outside ASCII are covered separately.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "platform/MessageBox.h"
#include "res/Resource.h"
#include "support/qt/ModalAnswer.h"

namespace {

TEST(AfxMessageBox, ShowsTheTextWithTheApplicationNameAsCaptionAndTheGivenIcon)
{
    const struct {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {
        {MessageIcon::Error, QMessageBox::Critical},
        {MessageIcon::Warning, QMessageBox::Warning},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Question, QMessageBox::Question},
    };
    for (const auto& c : cases) {
        // A new one for each case, so what it has seen cannot come from the box before.
        const ModalAnswer::ExpectedMessageBox box;
        EXPECT_EQ(AfxMessageBox("The path must be set", c.icon), kIdOk);
        ASSERT_TRUE(box.seen().shown);
        EXPECT_EQ(box.seen().caption, QStringLiteral("Zentrik"));
        EXPECT_EQ(box.seen().text, QStringLiteral("The path must be set"));
        EXPECT_EQ(box.seen().icon, c.shown);
    }
}

TEST(AfxMessageBox, ReturnsTheButtonPressed)
{
    const struct {
        MessageButtons buttons;
        QMessageBox::StandardButton pressed;
        int result;
    } cases[] = {
        {MessageButtons::Ok, QMessageBox::Ok, kIdOk},
        {MessageButtons::OkCancel, QMessageBox::Ok, kIdOk},
        {MessageButtons::OkCancel, QMessageBox::Cancel, kIdCancel},
    };
    for (const auto& c : cases) {
        // The button to press is given beforehand; c.result is the number the caller must get for
        // it.
        const ModalAnswer::ExpectedMessageBox box(c.pressed);
        EXPECT_EQ(AfxMessageBox("Delete?", MessageIcon::Warning, c.buttons), c.result);
    }
}

TEST(AfxMessageBox, EscapeAnswersCancelOrTheOnlyButton)
{
    // With OK and Cancel, Escape must count as Cancel; with OK alone it must give kIdOk, since no
    // other answer exists.
    for (const auto& [buttons, result] :
         {std::pair{MessageButtons::OkCancel, kIdCancel}, std::pair{MessageButtons::Ok, kIdOk}}) {
        const ModalAnswer::Expected<QMessageBox> escape("message box",
                                                        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(AfxMessageBox("Delete?", MessageIcon::Warning, buttons), result);
    }
}

// Qt takes the system's 8-bit encoding to be UTF-8 on this platform.
TEST(AfxMessageBox, TextIsTakenInTheSystemEncoding)
{
    const ModalAnswer::ExpectedMessageBox box;
    AfxMessageBox("Caf\xC3\xA9 <b>records</b>", MessageIcon::Information);
    // The two bytes C3 A9 become the one character U+00E9, and the tags stay in the text as
    // written.
    EXPECT_EQ(box.seen().text, QStringLiteral(u"Caf\u00e9 <b>records</b>"));
}

}  // namespace
