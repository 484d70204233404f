// Start-up end to end: the real application object, prompt and main window, answered by the test.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/qt/CRecordListApp.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "ui/KestroPathSetting.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/CSetKSPath.h"

namespace {

using testing_support::ModFolder;

// What the test saw of the two windows while start-up ran.
struct Seen {
    // True once the prompt has come up, whether it was then confirmed or cancelled.
    bool prompt = false;
    bool mainDuringPrompt = false;
    bool main = false;
    // Stays -1 when the main window never ran, which a count of 0 from an empty list could not
    // tell apart.
    int rows = -1;
    std::string storedWhileMainRan;
    bool quitByShortcut = false;
};

// Each test creates its answers first and then calls InitInstance, which returns only after the
// windows have closed. The answers run inside that call and leave what they saw in m_seen, so the
// checks come afterwards.
class RecordListAppTest : public ::testing::Test {
protected:
    // The three records give the row count of 3 that tells this folder from others.
    void SetUp() override
    {
        testing_support::ResetProfile();
        m_mod.WriteMany(3, "map");
    }

    using Presence = ModalAnswer::Presence;
    template <class T>
    using Answer = std::unique_ptr<ModalAnswer::Expected<T>>;

    // Confirms `folder` in the prompt, or cancels it when `folder` is null.
    [[nodiscard]] Answer<CSetKSPath> AnswerPrompt(const std::string* folder, Presence presence = Presence::Required)
    {
        // Only the pointer is captured, so the string must live until InitInstance has returned.
        return std::make_unique<ModalAnswer::Expected<CSetKSPath>>(
            "first-start prompt",
            [this, folder](CSetKSPath* prompt) {
                m_seen.prompt = true;
                // Asked while the prompt is still open: a main window that already exists here was
                // created too early.
                m_seen.mainDuringPrompt = m_app.mainWindow() != nullptr;
                if (folder == nullptr) {
                    qobject_cast<QPushButton*>(prompt->Control(kIdCancelButton))->click();
                    return;
                }
                qobject_cast<QLineEdit*>(prompt->Control(kIdPathEdit))->setText(QString::fromLocal8Bit(*folder));
                qobject_cast<QPushButton*>(prompt->Control(kIdSet))->click();
            },
            presence);
    }

    // Looks at the main window, then ends it with Ctrl+W.
    [[nodiscard]] Answer<CRecordListDlg> QuitMainWindow(Presence presence = Presence::Required)
    {
        return std::make_unique<ModalAnswer::Expected<CRecordListDlg>>(
            "main window",
            [this](CRecordListDlg* dialog) {
                m_seen.main = true;
                m_seen.rows = dialog->m_listRecords.GetRowCount();
                // Read while the window is still open, so it shows what the prompt stored and not
                // something written at the close.
                m_seen.storedWhileMainRan = Profile::GetString(kConfigSection, kKestroPathEntry);
                // Qt delivers a shortcut only to the active window, so the dialog is made active
                // before the key is sent.
                QApplication::setActiveWindow(dialog);
                QTest::keyClick(dialog, Qt::Key_W, Qt::ControlModifier);
                m_seen.quitByShortcut = !dialog->isVisible();
                // If Ctrl+W did nothing, Quit still ends the modal run. quitByShortcut is already
                // false by then, so the failure shows in a check and not as a hang.
                if (dialog->isVisible())
                    qobject_cast<QPushButton*>(dialog->Control(kIdQuit))->click();
            },
            presence);
    }

    ModFolder m_mod;
    CRecordListApp m_app;
    Seen m_seen;
};

TEST_F(RecordListAppTest, FirstStartAsksForTheFolderStoresItAndShowsItsRecords)
{
    // A named copy, because AnswerPrompt keeps its address until the prompt is answered.
    const std::string folder = m_mod.path();
    const auto prompt = AnswerPrompt(&folder);
    const auto main = QuitMainWindow();

    EXPECT_FALSE(m_app.InitInstance());

    EXPECT_TRUE(m_seen.prompt);
    EXPECT_FALSE(m_seen.mainDuringPrompt);
    EXPECT_TRUE(m_seen.main);
    EXPECT_EQ(m_seen.rows, 3);
    EXPECT_EQ(m_seen.storedWhileMainRan, folder);
}

TEST_F(RecordListAppTest, CancelledPromptWritesNothingAndShowsNoMainWindow)
{
    const auto prompt = AnswerPrompt(nullptr);
    // The window is not expected, but if it came it would be closed and recorded in m_seen.main,
    // and the test would fail without hanging.
    const auto main = QuitMainWindow(Presence::Optional);

    EXPECT_FALSE(m_app.InitInstance());

    EXPECT_TRUE(m_seen.prompt);
    EXPECT_FALSE(m_seen.main);
    EXPECT_FALSE(m_app.m_bShowMainDialog);
    // Asks for the key itself, since GetString gives an empty text both for a missing entry and
    // for an empty one.
    EXPECT_FALSE(testing_support::ProgramSettings().contains("Config/KestroPath"));
}

TEST_F(RecordListAppTest, StoredEmptyFolderPromptsAgain)
{
    // The entry now exists but is empty, which must count as no folder at all.
    Profile::WriteString(kConfigSection, kKestroPathEntry, "");
    const auto prompt = AnswerPrompt(nullptr);
    const auto main = QuitMainWindow(Presence::Optional);

    m_app.InitInstance();

    EXPECT_TRUE(m_seen.prompt);
    EXPECT_FALSE(m_seen.main);
}

TEST_F(RecordListAppTest, StoredFolderOpensStraightOnIt)
{
    Profile::WriteString(kConfigSection, kKestroPathEntry, m_mod.path());
    const auto prompt = AnswerPrompt(nullptr, Presence::Optional);
    const auto main = QuitMainWindow();

    m_app.InitInstance();

    EXPECT_FALSE(m_seen.prompt);
    EXPECT_TRUE(m_seen.main);
    EXPECT_EQ(m_seen.rows, 3);
    EXPECT_TRUE(m_seen.quitByShortcut);
}

// --mod-folder: the window opens on the given folder whatever is stored, and the profile's folder stays as it was.
TEST_F(RecordListAppTest, RunFolderOpensStraightOnItAndLeavesTheStoredFolderAlone)
{
    // Five records against the three of m_mod: the row count alone tells which folder was opened.
    const ModFolder other;
    other.WriteMany(5, "other");
    for (const bool stored : {false, true}) {
        testing_support::ResetProfile();
        if (stored)
            Profile::WriteString(kConfigSection, kKestroPathEntry, m_mod.path());
        // Both passes share m_seen, so the first pass's results must not reach the second.
        m_seen = {};
        CRecordListApp app(other.path());
        const auto prompt = AnswerPrompt(nullptr, Presence::Optional);
        const auto main = QuitMainWindow();

        app.InitInstance();

        EXPECT_FALSE(m_seen.prompt) << stored;
        EXPECT_EQ(m_seen.rows, 5) << stored;
        EXPECT_EQ(testing_support::ProgramSettings().contains("Config/KestroPath"), stored);
        EXPECT_EQ(m_seen.storedWhileMainRan, stored ? m_mod.path() : "");
        EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), stored ? m_mod.path() : "");
    }
}

}  // namespace
