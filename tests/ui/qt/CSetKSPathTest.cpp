/*
 * Runs the set-path dialog modally and checks which folder ends up in m_strPath for each way of
 * leaving it. A test hands its actions to a callback that works on the open dialog, then looks at
 * DoModal's result and the folder once the dialog has closed. Browsing goes through a replaceable
 * folder browser, which most tests that browse stub; the last test drives the real file dialog
 * instead.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "res/Resource.h"
#include "support/qt/ModalAnswer.h"
#include "ui/qt/CSetKSPath.h"

namespace {

class SetPathDialog : public ::testing::Test {
protected:
    // The browser is set through the class, not on one dialog, so a stub left behind would outlive
    // the test whose local variables it refers to.
    void TearDown() override { CSetKSPath::SetFolderBrowser({}); }

    // Runs the dialog modally with `drive` acting on it while it is open; returns DoModal's result.
    int Run(const std::function<void(CSetKSPath*)>& drive)
    {
        // Must exist before DoModal, which blocks until `drive` has closed the dialog.
        const ModalAnswer::Expected<CSetKSPath> open("set-path dialog", drive);
        return dialog.DoModal();
    }

    static QLineEdit* Edit(CSetKSPath* shown) { return qobject_cast<QLineEdit*>(shown->Control(kIdPathEdit)); }
    // `number` has to be the id of a push button, as the result of the cast is used at once.
    static void Click(CSetKSPath* shown, int number) { qobject_cast<QPushButton*>(shown->Control(number))->click(); }

    // Shared by all runs within one test, so a test that loops over cases sets the text or folder
    // it starts from in each.
    CSetKSPath dialog;
};

TEST_F(SetPathDialog, OpensWithTheFolderShownAndTheFocusOnSet)
{
    dialog.m_strPath = "C:\\Quake3\\kestro";
    QString shownText;
    QWidget* focused = nullptr;
    // Text and focus are noted while the dialog is open and compared after it has closed.
    const int result = Run([&](CSetKSPath* shown) {
        shownText = Edit(shown)->text();
        focused = shown->focusWidget();
        QTest::keyClick(shown, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Kestro Path :"));
    EXPECT_EQ(shownText, QStringLiteral("C:\\Quake3\\kestro"));
    EXPECT_EQ(focused, dialog.Control(kIdSet));
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(dialog.m_strPath, "C:\\Quake3\\kestro");
}

TEST_F(SetPathDialog, EmptyFolderIsRefusedWithAWarningAndTheDialogStaysOpen)
{
    ModalAnswer::MessageBoxSeen warning;
    bool openAfterWarning = false;
    const int result = Run([&](CSetKSPath* shown) {
        // Set up before the click, because the warning is modal and is answered while the click is
        // still being handled; what was seen can be read once the click returns.
        const ModalAnswer::ExpectedMessageBox box;
        Click(shown, kIdSet);
        warning = box.seen();
        openAfterWarning = shown->isVisible();
        // A folder is filled in and confirmed so that the run can end; the refused click left the
        // dialog open.
        Edit(shown)->setText(QStringLiteral("/games/quake3/kestro"));
        Click(shown, kIdSet);
    });
    ASSERT_TRUE(warning.shown);
    EXPECT_EQ(warning.text, QStringLiteral("The path must be set"));
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_TRUE(openAfterWarning);
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(dialog.m_strPath, "/games/quake3/kestro");
}

// Only an empty text is refused: three blanks pass and are kept untrimmed.
TEST_F(SetPathDialog, TextOfBlanksIsAccepted)
{
    const int result = Run([](CSetKSPath* shown) {
        Edit(shown)->setText(QStringLiteral("   "));
        Click(shown, kIdSet);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(dialog.m_strPath, "   ");
}

TEST_F(SetPathDialog, BrowsingReplacesTheTypedTextOnlyWithAPickedFolder)
{
    struct Case {
        const char* picked;  // what the folder browser gives; empty when cancelled
        const char* shown;   // the edit text after browsing, and the confirmed folder
    };
    for (const Case& c : {Case{"", "typed"}, Case{"/games/quake3/kestro", "/games/quake3/kestro"}}) {
        int browsed = 0;
        // Stands in for the system's browser and counts its calls, so that one click on Browse is
        // seen to open it exactly once.
        CSetKSPath::SetFolderBrowser([&] {
            ++browsed;
            return std::string(c.picked);
        });
        QString afterBrowse;
        const int result = Run([&](CSetKSPath* shown) {
            // Typed first, so the cancelled case has a text to keep: an empty pick leaves "typed",
            // a real one replaces it.
            Edit(shown)->setText(QStringLiteral("typed"));
            Click(shown, kIdBrowse);
            afterBrowse = Edit(shown)->text();
            Click(shown, kIdSet);
        });
        EXPECT_EQ(browsed, 1) << c.picked;
        EXPECT_EQ(afterBrowse, QString::fromLatin1(c.shown)) << c.picked;
        EXPECT_EQ(result, kIdOk) << c.picked;
        EXPECT_EQ(dialog.m_strPath, c.shown) << c.picked;
    }
}

TEST_F(SetPathDialog, CancelLeavesTheFolderAsItWas)
{
    const struct {
        const char* way;
        std::function<void(CSetKSPath*)> cancel;
    } cases[] = {
        {"Cancel", [](CSetKSPath* d) { Click(d, kIdCancel); }},
        {"Escape", [](CSetKSPath* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close box", [](CSetKSPath* d) { d->close(); }},
    };
    for (const auto& c : cases) {
        // Set again for each case, so every way of cancelling starts from the same folder and the
        // edited text must not reach it.
        dialog.m_strPath = "C:\\old";
        const int result = Run([&](CSetKSPath* shown) {
            Edit(shown)->setText(QStringLiteral("C:\\new"));
            c.cancel(shown);
        });
        EXPECT_EQ(result, kIdCancel) << c.way;
        EXPECT_EQ(dialog.m_strPath, "C:\\old") << c.way;
    }
}

// The folder is held as bytes but shown as text, and the two can differ. As long as the user
// leaves the text alone, the original bytes must come back; any edit makes the text itself the
// folder.
TEST_F(SetPathDialog, FolderLeftAsShownKeepsItsBytesEvenWhenTheyAreNoUtf8)
{
    // The byte E9 followed by a slash is not valid UTF-8, so the edit shows the replacement
    // character U+FFFD in its place.
    const std::string latin1 = "/games/caf\xE9/kestro";
    const QString shownLatin1 = QStringLiteral("/games/caf\uFFFD/kestro");
    const struct {
        const char* name;
        std::string start;                     // the folder the dialog opens on
        std::string browsed;                   // what the folder browser gives; empty for no browsing
        std::function<void(QLineEdit*)> edit;  // what the user does to the text before confirming
        QString shown;                         // the text shown before the user's edit
        std::string confirmed;
    } cases[] = {
        {"unedited", latin1, "", [](QLineEdit*) {}, shownLatin1, latin1},
        {"typed over", latin1, "", [](QLineEdit* e) { e->setText(QStringLiteral("/games/new")); }, shownLatin1,
         "/games/new"},
        {"edited", latin1, "",
         [](QLineEdit* e) {
             // Appending a "2" makes the shown text count, so U+FFFD is stored as its UTF-8 bytes
             // EF BF BD and the original E9 is gone.
             e->end(false);
             e->insert(QStringLiteral("2"));
         },
         shownLatin1, "/games/caf\xEF\xBF\xBD/kestro2"},
        {"browsed", "/games/old", latin1, [](QLineEdit*) {}, shownLatin1, latin1},
    };
    for (const auto& c : cases) {
        CSetKSPath::SetFolderBrowser([&c] { return c.browsed; });
        // A new dialog for each case, so nothing remembered from an earlier folder can affect the
        // bytes; Run would use the shared one.
        CSetKSPath fresh;
        fresh.m_strPath = c.start;
        QString shown;
        const ModalAnswer::Expected<CSetKSPath> open("set-path dialog", [&](CSetKSPath* dialogShown) {
            if (!c.browsed.empty())
                Click(dialogShown, kIdBrowse);
            // Read after browsing but before the edit, so the browsed case shows how a picked
            // folder with the odd byte is displayed.
            shown = Edit(dialogShown)->text();
            c.edit(Edit(dialogShown));
            QTest::keyClick(dialogShown, Qt::Key_Return);
        });
        EXPECT_EQ(fresh.DoModal(), kIdOk) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(fresh.m_strPath, c.confirmed) << c.name;
    }
}

TEST_F(SetPathDialog, SystemBrowserHasNoOwnerAndGivesTheChosenFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Starts as a non-null pointer, so finding null afterwards proves that the callback ran and
    // that the browser had no parent.
    QWidget* owner = &dialog;
    {
        // The block ends this answer before the one that rejects the next browser is set up.
        const ModalAnswer::Expected<QFileDialog> browse("folder browser", [&](QFileDialog* browser) {
            owner = browser->parentWidget();
            browser->setDirectory(folder.path());
            browser->selectFile(folder.path());
            static_cast<QDialog*>(browser)->accept();  // QFileDialog hides it
        });
        EXPECT_EQ(CSetKSPath::BrowseForFolder(), QDir::toNativeSeparators(folder.path()).toLocal8Bit().toStdString());
        EXPECT_EQ(owner, nullptr);
    }
    // Cancelling the real browser gives the empty string, the same value the stubs above use for a
    // cancelled one.
    const auto cancel = ModalAnswer::RejectDialog<QFileDialog>();
    EXPECT_EQ(CSetKSPath::BrowseForFolder(), "");
}

}  // namespace
