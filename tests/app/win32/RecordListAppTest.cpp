// The application object under Wine: the first start with an empty registry profile, the start with a stored folder
// or a folder given for the run, and every shortcut of table 132 reaching the main window through the message filter.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/CRecordListApp.h"
#include "outputs/ClipboardText.h"
#include "outputs/OutputMessages.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
// windows.h's macro of that name would turn the shared function into the system's LoadAcceleratorsA.
#ifdef LoadAccelerators
#undef LoadAccelerators
#endif
#include "res/Accelerator.h"
#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessageBoxAnswer.h"
#include "support/win32/MessagePump.h"
#include "support/win32/ProfileReset.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"
#include "ui/KestroPathSetting.h"
#include "ui/win32/CRecordListDlg.h"

namespace {

using testing_support::Click;
using testing_support::ExpectedMessageBox;
using testing_support::ExpectedWindow;
using testing_support::kDialogClass;
using testing_support::ModFolder;
using testing_support::Presence;
using testing_support::PumpUntil;

constexpr const char* kMainCaption = "Zentrik";
constexpr const char* kPromptCaption = "Set Kestro Path :";

class RecordListAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProfile();
        m_mod.WriteMany(3, "m");
    }
    void TearDown() override { testing_support::ResetProfile(); }

    ModFolder m_mod;
};

TEST_F(RecordListAppTest, FirstStartCancelledEndsWithoutWindowAndWritesNothing)
{
    CRecordListApp app;
    bool mainShown = false;
    {
        const ExpectedWindow prompt("first-start prompt", kDialogClass, kPromptCaption,
                                    [](HWND window) { Click(GetDlgItem(window, kIdCancelButton)); });
        const ExpectedWindow main("main window", kDialogClass, kMainCaption,
                                  [&mainShown](HWND window) {
                                      mainShown = true;
                                      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
                                  },
                                  Presence::Optional);
        EXPECT_FALSE(app.InitInstance());
    }
    EXPECT_FALSE(app.m_bShowMainDialog);
    EXPECT_FALSE(mainShown);
    EXPECT_FALSE(testing_support::ProfileHasValue(kConfigSection, kKestroPathEntry));
}

// An empty stored value is a first start too; the confirmed folder is stored and the window opens on it.
TEST_F(RecordListAppTest, FirstStartConfirmedStoresTheFolderAndOpensTheWindowOnIt)
{
    for (const bool emptyStored : {false, true}) {
        testing_support::ResetProfile();
        if (emptyStored)
            Profile::WriteString(kConfigSection, kKestroPathEntry, "");
        CRecordListApp app;
        int rows = -1;
        std::string shownPath;
        const ExpectedWindow prompt("first-start prompt", kDialogClass, kPromptCaption, [this](HWND window) {
            SetWindowTextA(GetDlgItem(window, kIdPathEdit), m_mod.path().c_str());
            Click(GetDlgItem(window, kIdSet));
        });
        const ExpectedWindow main("main window", kDialogClass, kMainCaption, [&](HWND window) {
            rows = app.mainWindow()->m_listRecords.GetRowCount();
            shownPath = testing_support::WindowText(GetDlgItem(window, kIdPathText));
            Click(GetDlgItem(window, kIdQuit));
        });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(rows, 3) << emptyStored;
        EXPECT_EQ(shownPath, m_mod.path());
        EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), m_mod.path());
    }
}

TEST_F(RecordListAppTest, FolderGivenForTheRunOpensWithoutPromptAndIsNotStored)
{
    Profile::WriteString(kConfigSection, kKestroPathEntry, "C:\\stored");
    CRecordListApp app(m_mod.path());
    int rows = -1;
    const ExpectedWindow main("main window", kDialogClass, kMainCaption, [&](HWND window) {
        rows = app.mainWindow()->m_listRecords.GetRowCount();
        Click(GetDlgItem(window, kIdQuit));
    });
    app.InitInstance();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), "C:\\stored");
}

// Each key of table 132 is pressed as the keyboard sends it, in the main window's modal run.
TEST_F(RecordListAppTest, EveryShortcutOfTable132ReachesTheMainWindow)
{
    const std::vector<Accelerator> table = LoadAccelerators(kAcceleratorsMain);
    ASSERT_EQ(table.size(), 5u);
    for (const Accelerator& key : table) EXPECT_TRUE(key.control) << key.virtualKey;
    Profile::WriteString(kConfigSection, kKestroPathEntry, m_mod.path());
    CRecordListApp app;
    bool allSelected = false;
    std::string clipboard;
    std::string expectedClipboard;
    bool saveAsShown = false;
    std::optional<testing_support::MessageBoxSeen> deleteQuestion;
    bool quitHid = false;
    const ExpectedWindow main("main window", kDialogClass, kMainCaption, [&](HWND window) {
        CSortableListCtrl& list = app.mainWindow()->m_listRecords;
        // The user's hand on the list: a box that closed gives no window the focus back here, as no window manager runs.
        const auto press = [window, &list](WORD key) {
            SetForegroundWindow(window);
            SetFocus(list.GetSafeHwnd());
            testing_support::PressKey(key, true);
        };
        press('A');
        allSelected = PumpUntil([&list] {
            int selected = 0;
            for (int row = list.GetNextSelectedRow(-1); row >= 0; row = list.GetNextSelectedRow(row)) ++selected;
            return selected == list.GetRowCount();
        });

        std::vector<RowTexts> rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            RowTexts texts;
            for (int column = 0; column < 6; ++column)
                texts[static_cast<std::size_t>(column)] = list.GetRowText(row, column);
            rows.push_back(texts);
        }
        expectedClipboard = ClipboardText(rows);
        press('C');
        PumpUntil([&clipboard, &expectedClipboard] {
            if (!OpenClipboard(nullptr))
                return false;
            HANDLE data = GetClipboardData(CF_TEXT);
            const auto* bytes = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
            clipboard = bytes != nullptr ? bytes : "";
            if (bytes != nullptr)
                GlobalUnlock(data);
            CloseClipboard();
            return clipboard == expectedClipboard;
        });

        {
            const ExpectedWindow saveAs("Save As dialog", kDialogClass, "Save As", [&saveAsShown](HWND box) {
                saveAsShown = true;
                Click(GetDlgItem(box, IDCANCEL));
            });
            press('S');
            PumpUntil([&saveAs] { return saveAs.shown(); });
        }
        {
            const ExpectedMessageBox question(kIdCancel);
            press(VK_DELETE);
            PumpUntil([&question] { return question.seen().has_value(); });
            deleteQuestion = question.seen();
        }
        // Quit ends the modal run, which hides the window at once and destroys it once the run takes over again.
        press('W');
        quitHid = PumpUntil([window] { return IsWindowVisible(window) == FALSE; });
        if (!quitHid)
            PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    app.InitInstance();
    EXPECT_TRUE(allSelected) << "Ctrl+A";
    EXPECT_EQ(clipboard, expectedClipboard) << "Ctrl+C";
    EXPECT_TRUE(saveAsShown) << "Ctrl+S";
    ASSERT_TRUE(deleteQuestion.has_value()) << "Ctrl+Del";
    EXPECT_EQ(deleteQuestion->text, kDeleteQuestion);
    EXPECT_TRUE(quitHid) << "Ctrl+W";
}

}  // namespace
