// The About box run modally as the main window runs it, closed by mouse and keyboard as a user would.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "res/Resource.h"
#include "support/qt/ModalAnswer.h"
#include "ui/qt/CAboutDlg.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/StaticTextLabel.h"

namespace {

// The four kinds of spot a click can land on. Margin is the case that both switches below break
// out on, so the return after each switch answers for it.
enum class Place { Text, Icon, GroupBox, Margin };

const char* NameOf(Place place)
{
    switch (place) {
        case Place::Text:
            return "text";
        case Place::Icon:
            return "icon";
        case Place::GroupBox:
            return "group box";
        case Place::Margin:
            break;
    }
    return "margin";
}

// A point of the box, in its own coordinates, over the wanted part.
QPoint PointOver(const CAboutDlg& box, Place place)
{
    // The order matters: the icon's label comes first and the text's second, which
    // ShowsTheAboutTextLineByLineUnderItsCaption checks through the pixmap and the text.
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    const auto* group = box.findChild<QGroupBox*>();
    // Without exactly two labels and a group box the indexing below could run past the list, so
    // the point (0, 0) is given instead.
    if (labels.size() != 2 || group == nullptr)
        return {};
    switch (place) {
        case Place::Text:
            return labels[1]->geometry().center();
        case Place::Icon:
            return labels[0]->geometry().center();
        case Place::GroupBox:
            // On the group box's frame, left of the icon.
            return {group->geometry().left() + 3, labels[0]->geometry().center().y()};
        case Place::Margin:
            break;
    }
    return {2, 2};
}

// Runs a box and lets `act` close it; returns DoModal's result.
int RunBox(const std::function<void(CAboutDlg*)>& act)
{
    // DoModal returns only once the box is closed, so the answer has to be set up before it; `act`
    // then runs inside the modal loop.
    CAboutDlg box;
    ModalAnswer::Expected<CAboutDlg> shown("About box", [&act](CAboutDlg* running) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(running));
        act(running);
        // A box that `act` failed to close would keep DoModal from returning. The failure is
        // recorded and the box ended here, so the test fails instead of hanging.
        if (running->isVisible()) {
            ADD_FAILURE() << "still open";
            running->EndDialog(-1);
        }
    });
    return box.DoModal();
}

// Two buttons over four places make eight runs, each with a box of its own.
TEST(AboutDlg, ReleasingEitherButtonAnywhereInTheBoxClosesIt)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        for (Place place : {Place::Text, Place::Icon, Place::GroupBox, Place::Margin}) {
            // Starts false, so a run in which the callback never gets to the release fails as
            // well.
            bool closedOnRelease = false;
            const int result = RunBox([button, place, &closedOnRelease](CAboutDlg* box) {
                const QPoint point = PointOver(*box, place);
                // The events go to the native window rather than to a chosen widget, so Qt itself
                // finds the child under the point, as it does for a real click.
                QTest::mousePress(box->windowHandle(), button, {}, point);
                // Read between press and release: a box that closed on the press already would
                // leave closedOnRelease false, even though it ends up closed.
                const bool openAfterPress = box->isVisible();
                QTest::mouseRelease(box->windowHandle(), button, {}, point);
                closedOnRelease = openAfterPress && !box->isVisible();
            });
            EXPECT_TRUE(closedOnRelease) << button << " over the " << NameOf(place);
            EXPECT_EQ(result, kIdOk) << button << " over the " << NameOf(place);
        }
    }
}

TEST(AboutDlg, EnterAndEscapeCloseIt)
{
    // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
    // (Key_Enter); both must confirm, while Escape must give the cancel result.
    const struct {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_Return, kIdOk}, {Qt::Key_Enter, kIdOk}, {Qt::Key_Escape, kIdCancel}};
    for (const auto& c : cases) {
        const Qt::Key key = c.key;
        EXPECT_EQ(RunBox([key](CAboutDlg* box) { QTest::keyClick(box, key); }), c.result) << key;
    }
}

TEST(AboutDlg, ShowsTheAboutTextLineByLineUnderItsCaption)
{
    CAboutDlg box;
    // Called directly instead of through DoModal, so the contents can be read without a modal
    // loop.
    box.InitDialog();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Zentrik"));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    ASSERT_NE(box.findChild<QGroupBox*>(), nullptr);
    EXPECT_EQ(box.findChild<QGroupBox*>()->title(), QStringLiteral("About ..."));
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_FALSE(labels[0]->pixmap().isNull());
    // Splitting keeps empty parts, so the blank lines of the text appear as the empty strings in
    // the list: ten entries for nine line breaks.
    const QStringList lines = labels[1]->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Zentrik Version 1.1"),
                         QString(),
                         QStringLiteral("Zentrik for Kestro v1.9"),
                         QString(),
                         QStringLiteral("Shortcuts :"),
                         QStringLiteral("\tCtrl+A -> Select All"),
                         QStringLiteral("\tCtrl+C -> Copy To Clipboard"),
                         QStringLiteral("\tCtrl+Del -> Delete"),
                         QStringLiteral("\tCtrl+S -> Save Records"),
                         QStringLiteral("\tCtrl+W -> Quit"),
                     }));
}

// Lines as GoogleTest prints them readably.
std::vector<std::string> Lines(const QStringList& lines)
{
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

// At the template's size the text shows as written, each shortcut on one line, in the program's font and in fonts
// wider or narrower for their average character.
TEST(AboutDlg, EachShortcutShowsOnOneLineAtTheTemplatesSize)
{
    QFont wide(QStringLiteral("DejaVu Sans"), 12);
    QFont mono(QStringLiteral("DejaVu Sans Mono"), 9);
    QFont condensed(QStringLiteral("DejaVu Sans"), 9);
    condensed.setStretch(QFont::Condensed);
    for (const QFont& font : {QApplication::font(), wide, mono, condensed}) {
        CAboutDlg box;
        // The font has to be in place before InitDialog, because the size expected below is worked
        // out from this same font.
        box.setFont(font);
        box.InitDialog();
        // value(1) gives null when there is no second label, so the assertion below reports it
        // instead of an index running out of range.
        const auto* text = qobject_cast<const StaticTextLabel*>(box.findChildren<QLabel*>().value(1));
        ASSERT_NE(text, nullptr);
        // The template's 123 by 105 are dialog units, which depend on the font, so the expected
        // pixel size is worked out anew for each one.
        const DialogUnits units = TemplateDialog::DialogUnitsFor(font);
        EXPECT_EQ(text->size(), QSize(units.ToPixelsX(123), units.ToPixelsY(105)));
        // One line on screen for each line of the text.
        EXPECT_EQ(Lines(text->LaidOutLines()), Lines(text->text().split(QLatin1Char('\n'))))
            << font.toString().toStdString();
    }
}

TEST(AboutDlg, ContextMenuAboutItemOfTheMainWindowOpensIt)
{
    CRecordListDlg main;
    main.m_strPath = "/nonexistent";
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // sendEvent returns only after the event is handled, so this answer and the timer must both be
    // ready before the event is sent.
    ModalAnswer::Expected<CAboutDlg> about("About box", [](CAboutDlg* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // Chooses About Zentrik in the menu once it is up.
    QTimer choose;
    choose.setInterval(ModalAnswer::kPollMs);
    QObject::connect(&choose, &QTimer::timeout, &choose, [&choose, &main] {
        // Null until the menu is up; the timer repeats, so the next tick looks again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        // Stopped before the key is sent, since Return opens the About box, whose own event loop
        // would otherwise let the timer fire again.
        choose.stop();
        // The item is found by the command stored in its data, so its text and position in the
        // menu don't matter. Return then triggers whichever action is active.
        for (QAction* action : main.contextMenu().actions()) {
            if (action->data().toInt() == kIdAbout)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    choose.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), main.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&main, &event);

    // Escape must have closed the About box alone, leaving the main window up.
    EXPECT_TRUE(about.shown());
    EXPECT_TRUE(main.isVisible());
}

}  // namespace
