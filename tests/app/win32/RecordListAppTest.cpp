// The application object under Wine: the first start with an empty registry profile, the start with a stored folder
// or a folder given for the run, and every shortcut of table 132 reaching the main window through the message filter.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/CRecordListApp.h"
#include "catalogue/RecordCatalogue.h"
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

// Windows are looked for by class and caption. The program's message boxes bear this same caption,
// so an expectation of the main window must not be waiting while such a box can appear first.
constexpr const char* kMainCaption = "Zentrik";
constexpr const char* kPromptCaption = "Set Kestro Path :";

// The profile is cleared before and after each test, so no test depends on what another stored and
// nothing stays in the registry. An expectation must exist before InitInstance is called, because
// that call runs the windows modally and returns only when they are gone.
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
        // The inner block ends both expectations before the results are checked.
        const ExpectedWindow prompt("first-start prompt", kDialogClass, kPromptCaption,
                                    [](HWND window) { Click(GetDlgItem(window, kIdCancelButton)); });
        const ExpectedWindow main("main window", kDialogClass, kMainCaption,
                                  [&mainShown](HWND window) {
                                      mainShown = true;
                                      // Posted and not sent, so this callback returns before the
                                      // window starts to close.
                                      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
                                  },
                                  Presence::Optional);
        EXPECT_FALSE(app.InitInstance());
    }
    EXPECT_FALSE(app.m_bShowMainDialog);
    EXPECT_FALSE(mainShown);
    // Looks for the value itself: reading it as text could not tell a missing value from an empty
    // one.
    EXPECT_FALSE(testing_support::ProfileHasValue(kConfigSection, kKestroPathEntry));
}

// An empty stored value is a first start too; the confirmed folder is stored and the window opens on it.
TEST_F(RecordListAppTest, FirstStartConfirmedStoresTheFolderAndOpensTheWindowOnIt)
{
    // The first pass has no value at all, the second has an empty one; both must lead to the
    // prompt.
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
        // Optional presence is not given here, so the window must appear after the prompt is
        // confirmed.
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
    // Differs from the folder of the run, so the last check notices if the run's folder was
    // written over it.
    Profile::WriteString(kConfigSection, kKestroPathEntry, "C:\\stored");
    CRecordListApp app(m_mod.path());
    int rows = -1;
    // No answer is prepared for a prompt, since none may come when the folder is given.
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
    // The five keys are A, C, S, Delete and W, each pressed below. A key added to the table fails
    // here until it is pressed as well.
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
        const auto press = [](WORD key) { testing_support::PressKey(key, true); };
        press('A');
        // The key arrives as queued input, so messages are pumped until it has taken effect. The
        // count starts before the first row and follows the selected rows until a negative index:
        // with three records it visits 0, 1 and 2 and gives 3.
        allSelected = PumpUntil([&list] {
            int selected = 0;
            for (int row = list.GetNextSelectedRow(-1); row >= 0; row = list.GetNextSelectedRow(row)) ++selected;
            return selected == list.GetRowCount();
        });

        // The expected text is built from the cells the list shows, all six columns of every row,
        // because Ctrl+A has just selected them all.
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
            // Opening fails while another window holds the clipboard; returning false tries again
            // on the next round.
            if (!OpenClipboard(nullptr))
                return false;
            // The handle still belongs to the clipboard: it is locked only while the text is
            // copied, and never freed here.
            HANDLE data = GetClipboardData(CF_TEXT);
            const auto* bytes = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
            clipboard = bytes != nullptr ? bytes : "";
            if (bytes != nullptr)
                GlobalUnlock(data);
            // Closed on every round, even without a match, because the program could not put its
            // text there while the test held the clipboard open.
            CloseClipboard();
            return clipboard == expectedClipboard;
        });

        {
            // Prepared before the key is pressed, since the dialog runs modally and needs its
            // answer while it is open.
            const ExpectedWindow saveAs("Save As dialog", kDialogClass, "Save As", [&saveAsShown](HWND box) {
                saveAsShown = true;
                Click(GetDlgItem(box, IDCANCEL));
            });
            press('S');
            // Keeps the expectation alive until the dialog has come; leaving the block earlier
            // would leave the dialog without an answer.
            PumpUntil([&saveAs] { return saveAs.shown(); });
        }
        {
            // Answered with Cancel, so the records stay.
            const ExpectedMessageBox question(kIdCancel);
            press(VK_DELETE);
            PumpUntil([&question] { return question.seen().has_value(); });
            // Copied out because the expectation ends with this block.
            deleteQuestion = question.seen();
        }
        // Quit ends the modal run, which hides the window at once and destroys it once the run takes over again.
        press('W');
        quitHid = PumpUntil([window] { return IsWindowVisible(window) == FALSE; });
        // Ends the run when Ctrl+W did not, so that the check below fails and the test does not
        // hang.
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

// No click comes between a box and the next key: the box, owned by the window it speaks for, gives that window the
// focus back as it closes. The main window's boxes: Delete's question, a deletion that fails, the count of a report.
TEST_F(RecordListAppTest, AfterEachBoxOfTheMainWindowItsShortcutsWorkAtOnce)
{
    Profile::WriteString(kConfigSection, kKestroPathEntry, m_mod.path());
    const std::string report = m_mod.path() + "\\Records.txt";
    CRecordListApp app;
    std::vector<testing_support::MessageBoxSeen> seen;
    // Names the steps after which Ctrl+A no longer worked. The run goes on after a failure, so one
    // run reports them all.
    std::vector<std::string> deadAfter;
    HWND mainWindow = nullptr;
    const ExpectedWindow main("main window", kDialogClass, kMainCaption, [&](HWND window) {
        // Kept for comparing with the owner of each box once the run is over, when the window
        // itself is gone.
        mainWindow = window;
        CSortableListCtrl& list = app.mainWindow()->m_listRecords;
        const auto allSelected = [&list] {
            int selected = 0;
            for (int row = list.GetNextSelectedRow(-1); row >= 0; row = list.GetNextSelectedRow(row)) ++selected;
            return selected == list.GetRowCount();
        };
        // Ctrl+A must select every row again, with no click in between.
        const auto checkShortcuts = [&](const std::string& after) {
            // Selection left from an earlier step would meet the condition at once, even if the
            // key never arrived, so every row is cleared first. A successful check leaves all rows
            // selected, and the steps below build on that.
            for (int row = 0; row < list.GetRowCount(); ++row) list.SetRowSelected(row, false);
            testing_support::PressKey('A', true);
            if (!PumpUntil(allSelected))
                deadAfter.push_back(after);
        };
        // Prepares one answer per expected box, presses the key with Ctrl and waits until that
        // many boxes have come. The boxes are added to `seen` before the shortcuts are checked, so
        // the totals at the end cover all steps.
        const auto answer = [&](const std::vector<int>& answers, WORD key, const std::string& what) {
            const testing_support::MessageBoxSequence boxes(answers);
            testing_support::PressKey(key, true);
            PumpUntil([&boxes, &answers] { return boxes.seen().size() >= answers.size(); });
            seen.insert(seen.end(), boxes.seen().begin(), boxes.seen().end());
            checkShortcuts(what);
        };

        checkShortcuts("the start");
        // All rows are selected by the check before, so Delete has something to ask about; Cancel
        // leaves them in place.
        answer({kIdCancel}, VK_DELETE, "Delete's question cancelled");

        const auto firstFile = RecordCatalogue::FileNameOf(list.GetRowFileIndex(0));
        const std::string locked = firstFile ? (m_mod.Records() / *firstFile).string() : std::string();
        // Windows refuses to delete a read-only file, which brings up the failure box.
        SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
        // The check before left every row selected. Only row 0 stays so, which keeps the other
        // records out of the deletion.
        for (int row = 1; row < list.GetRowCount(); ++row) list.SetRowSelected(row, false);
        // The first OK confirms the question, the second closes the box about the failure.
        answer({kIdOk, kIdOk}, VK_DELETE, "a deletion that failed");
        // Makes the file deletable again.
        SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);

        {
            const ExpectedWindow saveAs("Save As dialog", kDialogClass, "Save As", [&report](HWND box) {
                // The name field is a combo box in some forms of the system's dialog and a plain
                // edit in others, so the edit is used when there is no combo box.
                HWND name = GetDlgItem(box, cmb13);
                SetWindowTextA(name != nullptr ? name : GetDlgItem(box, edt1), report.c_str());
                Click(GetDlgItem(box, IDOK));
            });
            // Ctrl+S first opens the dialog, which `saveAs` answers; the single OK is for the box
            // that follows it.
            answer({kIdOk}, 'S', "the count of a saved report");
        }
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    app.InitInstance();

    EXPECT_EQ(deadAfter, std::vector<std::string>{});
    // One box for the cancelled question, two for the failed deletion and one for the report: 1 +
    // 2 + 1 = 4.
    ASSERT_EQ(seen.size(), 4u);
    for (const testing_support::MessageBoxSeen& box : seen) {
        EXPECT_EQ(box.owner, mainWindow) << box.text;
        EXPECT_EQ(box.caption, "Zentrik") << box.text;
    }
}

// The first-start prompt's own box ("The path must be set") gives the prompt the focus back: Enter then sets the
// folder typed meanwhile.
TEST_F(RecordListAppTest, AfterThePromptsBoxEnterSetsTheFolder)
{
    CRecordListApp app;
    std::optional<testing_support::MessageBoxSeen> warning;
    HWND promptWindow = nullptr;
    bool closedByEnter = false;
    // Declared outside the prompt's callback, where it is filled, because the main window appears
    // only after the prompt has closed.
    std::optional<ExpectedWindow> main;
    const ExpectedWindow prompt("first-start prompt", kDialogClass, kPromptCaption, [&](HWND window) {
        promptWindow = window;
        {
            const ExpectedMessageBox box;
            // The profile is empty and nothing has been typed yet, so Set brings the warning. Its
            // details are read on the next line without pumping, which relies on Click returning
            // after the box has closed.
            Click(GetDlgItem(window, kIdSet));
            warning = box.seen();
        }
        // Looked for only now, so that it is not taken for the box, which bears the same caption.
        main.emplace("main window", kDialogClass, kMainCaption,
                     [](HWND shown) { PostMessageA(shown, WM_COMMAND, IDCANCEL, 0); }, Presence::Optional);
        SetWindowTextA(GetDlgItem(window, kIdPathEdit), m_mod.path().c_str());
        // Sent without a click or a change of focus first: Enter reaches the prompt only if the
        // closing box gave the focus back.
        testing_support::PressKey(VK_RETURN);
        closedByEnter = PumpUntil([window] { return IsWindowVisible(window) == FALSE; });
        // Without this the prompt would stay open and InitInstance would not return. No main
        // window follows a cancel, which is why its expectation is optional.
        if (!closedByEnter)
            Click(GetDlgItem(window, kIdCancelButton));
    });
    app.InitInstance();
    // Ends the search for the main window as soon as the run is over.
    main.reset();

    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->owner, promptWindow);
    EXPECT_EQ(warning->caption, "Zentrik");
    EXPECT_TRUE(closedByEnter);
}

}  // namespace
