// The main window under Wine, driven by the messages a user's actions send: the scan's rows, a click on each column
// title, Save Records, Copy, Select All and Delete, Set Path, About, and the placement and widths kept between runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "outputs/ClipboardText.h"
#include "outputs/OutputMessages.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/win32/ClientPicture.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessageBoxAnswer.h"
#include "support/win32/MessagePump.h"
#include "support/win32/ProfileReset.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"
#include "ui/KestroPathSetting.h"
#include "ui/WindowTexts.h"
#include "ui/win32/CRecordListDlg.h"

namespace {

using testing_support::CaptureClient;
using testing_support::Click;
using testing_support::ClientPicture;
using testing_support::DifferingArea;
using testing_support::ExpectedMessageBox;
using testing_support::ExpectedWindow;
using testing_support::kDialogClass;
using testing_support::MessageBoxSequence;
using testing_support::ModFolder;
using testing_support::PumpUntil;
using testing_support::WindowText;

// Names whose rows differ in every column, so that each column's sort gives an order of its own.
const char* const kRecordNames[] = {
    "zulu[df.vq3]00.213(Nick.Ger).rec",  "alpha[mdf.cpm]01.002(Nick.Ger).rec", "mike[fs.vq3]10.500(Nick.Ger).rec",
    "bravo[df.cpm]00.999(Nick.Ger).rec", "kilo_ks_vq3.rec",
};

// Each test starts with a folder holding the five records of kRecordNames and a dialog object
// without a window; Open creates the window. The tests read the dialog's own list, the clipboard,
// the disk and the profile, so every message they send has to be handled before the check that
// follows it.
class RecordListDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile is cleared before the test as well as after it: a run that never reached
        // TearDown may have left a placement or widths behind, and this window would start with
        // them.
        testing_support::ResetProfile();
        for (std::size_t i = 0; i < std::size(kRecordNames); ++i)
            m_mod.Write(kRecordNames[i], testing_support::RecordBlock(static_cast<std::int32_t>(1000 * i + 7)));
    }
    void TearDown() override
    {
        // A test that closed the window itself leaves a null handle here. The window goes before
        // the profile is reset, so that whatever its close writes is wiped too.
        if (m_dialog.GetSafeHwnd() != nullptr)
            m_dialog.EndDialog(kIdCancel);
        testing_support::ResetProfile();
    }

    // Opens the main window modeless on `folder` and waits for its first paint to have passed.
    void Open(const std::string& folder)
    {
        // The folder is set before the window is created, because the tests expect its rows to be
        // in the list as soon as Open returns.
        m_dialog.m_strPath = folder;
        ASSERT_TRUE(m_dialog.Create());
        ShowWindow(m_dialog.GetSafeHwnd(), SW_SHOW);
        UpdateWindow(m_dialog.GetSafeHwnd());
        // GetQueueStatus gives what waits in the queue in its high word and what came since the
        // last call in its low word, so 0 means that nothing waits and nothing new has arrived.
        PumpUntil([] { return GetQueueStatus(QS_ALLINPUT) == 0; }, 2000);
    }

    [[nodiscard]] HWND List() const { return m_dialog.m_listRecords.GetSafeHwnd(); }

    // The row comes back as one vector, so a failed comparison prints all six cells together.
    [[nodiscard]] std::vector<std::string> Row(int row) const
    {
        std::vector<std::string> texts;
        for (int column = 0; column < 6; ++column) texts.push_back(m_dialog.m_listRecords.GetRowText(row, column));
        return texts;
    }

    // Reads from the top row down in the order the list has at that moment, which is how the tests
    // see a sort.
    [[nodiscard]] std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_dialog.m_listRecords.GetRowCount(); ++row)
            texts.push_back(m_dialog.m_listRecords.GetRowText(row, column));
        return texts;
    }

    // A zero high word and no control handle make this look like a menu choice. SendMessageA
    // returns once the handler is done, including any box it opened, so the caller can check the
    // result at once but has to prepare the answers to such boxes beforehand.
    void Command(int command) const { SendMessageA(m_dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0); }

    // A click on the header item of `column`, as the mouse sends it to the header.
    void ClickColumnTitle(int column) const
    {
        // The header is a child window of the list and finds out for itself that a press and a
        // release make a click. Sending it the mouse messages therefore covers the way from the
        // mouse to the sort, which calling the sort would not.
        HWND header = reinterpret_cast<HWND>(SendMessageA(List(), LVM_GETHEADER, 0, 0));
        RECT item{};
        SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        // The middle of the title keeps clear of the dividers at its edges, where a press would
        // start a width change. An item from 100 to 200 is clicked at 150; both the rectangle and
        // the mouse messages count from the header's client area.
        const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(header, WM_LBUTTONUP, 0, point);
        testing_support::PumpPendingMessages();
    }

    // Gives an empty string when the clipboard cannot be opened, holds no text or cannot be
    // locked, so each of these shows up as a mismatch with the expected rows.
    [[nodiscard]] static std::string ClipboardBytes()
    {
        std::string text;
        if (!OpenClipboard(nullptr))
            return text;
        // The handle stays the clipboard's property: it is locked and unlocked but not freed, and
        // the text is copied out before the clipboard is closed. CF_TEXT ends with a zero byte,
        // which ends the copy.
        if (HANDLE data = GetClipboardData(CF_TEXT); data != nullptr) {
            if (const auto* bytes = static_cast<const char*>(GlobalLock(data)); bytes != nullptr) {
                text = bytes;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    // Declared before the dialog and so destroyed after it: the folder is there for as long as the
    // dialog object is.
    ModFolder m_mod;
    CRecordListDlg m_dialog;
};

// The expected rows come from a second scan of the same folder into a plain RecordRowList, with a
// callback that does nothing. The window is held to the shared code's result and not to texts
// written out here.
TEST_F(RecordListDlgTest, ScanShowsEveryRowAsTheSharedCoreComputesItWithItsFileIndex)
{
    Open(m_mod.path());
    RecordRowList expected;
    RecordCatalogue catalogue(expected, [] {});
    ASSERT_FALSE(catalogue.ScanRecords(m_mod.path()));
    ASSERT_EQ(m_dialog.m_listRecords.GetRowCount(), expected.GetRowCount());
    // Without this, two scans that both found nothing, or both missed the same file, would agree
    // and the loop below would pass.
    ASSERT_EQ(expected.GetRowCount(), static_cast<int>(std::size(kRecordNames)));
    // Rows are compared by position, so the order of the scan counts as well as the texts.
    for (int row = 0; row < expected.GetRowCount(); ++row) {
        const RecordRowList::Row& want = expected.rows()[static_cast<std::size_t>(row)];
        EXPECT_EQ(Row(row), std::vector<std::string>(want.texts.begin(), want.texts.end())) << row;
        EXPECT_EQ(m_dialog.m_listRecords.GetRowFileIndex(row), want.fileIndex) << row;
    }
    EXPECT_EQ(WindowText(m_dialog.Control(kIdPathText)), m_mod.path());
    EXPECT_EQ(m_dialog.m_listRecords.GetColumnCount(), 6);
    // The whole value is compared, so an additional extended style fails the test just as a
    // missing one does.
    const DWORD extended = static_cast<DWORD>(SendMessageA(List(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    EXPECT_EQ(extended, static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP));
}

TEST_F(RecordListDlgTest, ClickOnEachColumnTitleSortsByItAndTwiceTurnsTheOrderOver)
{
    Open(m_mod.path());
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        // Another title is clicked first so that the next click is the first one on this column,
        // whatever the round before left behind; a repeated click would turn the order over
        // instead. Column 0 is preceded by 1, and column 5 by (5 + 1) % 6 = 0.
        const int otherColumn = (column + 1) % 6;
        ClickColumnTitle(otherColumn);
        ClickColumnTitle(column);
        EXPECT_EQ(m_dialog.m_listRecords.GetSortColumn(), column);
        EXPECT_TRUE(m_dialog.m_listRecords.IsAscending());
        const std::vector<std::string> ascending = Column(column);
        ClickColumnTitle(column);
        EXPECT_FALSE(m_dialog.m_listRecords.IsAscending());
        const std::vector<std::string> descending = Column(column);
        // The descending texts read from the bottom up must be the ascending ones. Only texts are
        // compared, so rows with equal texts in this column may stand in either order.
        EXPECT_EQ(std::vector<std::string>(descending.rbegin(), descending.rend()), ascending);
        // Each row still leads to the file it was read from.
        for (int row = 0; row < m_dialog.m_listRecords.GetRowCount(); ++row) {
            // The file index has to travel with its row through each sort; otherwise a row would
            // lead to another record's file.
            const auto name = RecordCatalogue::FileNameOf(m_dialog.m_listRecords.GetRowFileIndex(row));
            ASSERT_TRUE(name.has_value());
            // rfind with position 0 can match only at the very start, so this asks whether the
            // file name begins with the text of the first column.
            EXPECT_EQ(name->rfind(m_dialog.m_listRecords.GetRowText(row, 0), 0), 0u) << *name;
        }
    }
}

TEST_F(RecordListDlgTest, SaveRecordsWritesTheReportWithCrLfWhereTheSaveDialogSays)
{
    Open(m_mod.path());
    // The report goes to a folder of its own, apart from the records that were scanned.
    const TempFolder target;
    const std::string path = (target.path() / "Kestro Records.txt").string();
    // The Save As dialog and the message after it both run inside the click on Save Records, so
    // both expectations must exist before that click.
    const ExpectedWindow saveAs("Save As dialog", kDialogClass, "Save As", [&path](HWND box) {
        // The file name field is the combo box cmb13 or, in the other layout of the common dialog,
        // the edit edt1. Setting the window text works for both.
        HWND name = GetDlgItem(box, cmb13);
        if (name == nullptr)
            name = GetDlgItem(box, edt1);
        SetWindowTextA(name, path.c_str());
        Click(GetDlgItem(box, IDOK));
    });
    const ExpectedMessageBox told;
    Click(m_dialog.Control(kIdSaveRecords));

    // This has to stop the test, because the lines after it read the message that was seen.
    ASSERT_TRUE(told.seen());
    EXPECT_EQ(told.seen()->icon, MessageIcon::Information) << told.seen()->text;
    // Binary mode matters here: reading as text would turn CR LF into a bare LF and hide the very
    // thing the loop checks.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        ++lines;
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line " << lines << " ends in a bare LF";
    }
    // Five records need at least six line ends, so the report must hold more than a line for each
    // row. It also fails a file without any LF, over which the loop above finds nothing to check.
    EXPECT_GT(lines, std::size(kRecordNames));
    for (int row = 0; row < m_dialog.m_listRecords.GetRowCount(); ++row)
        EXPECT_NE(bytes.find(m_dialog.m_listRecords.GetRowText(row, 0)), std::string::npos) << row;
}

TEST_F(RecordListDlgTest, CopyPutsTheSelectedRowsOnTheClipboardAsText)
{
    Open(m_mod.path());
    // Rows 1 and 3 are not neighbours, so a copy that took a whole range, or only the first
    // selected row, would differ.
    m_dialog.m_listRecords.SetRowSelected(1, true);
    m_dialog.m_listRecords.SetRowSelected(3, true);
    Command(kIdCopy);
    // The expected text is built by ClipboardText from the cells the list shows. The test is thus
    // about which rows reach the clipboard and in what order, and not about the format.
    std::vector<RowTexts> rows;
    for (const int row : {1, 3}) {
        RowTexts texts;
        for (int column = 0; column < 6; ++column)
            texts[static_cast<std::size_t>(column)] = m_dialog.m_listRecords.GetRowText(row, column);
        rows.push_back(texts);
    }
    EXPECT_EQ(ClipboardBytes(), ClipboardText(rows));

    // Without a selection the clipboard keeps what it holds.
    m_dialog.m_listRecords.SetRowSelected(1, false);
    m_dialog.m_listRecords.SetRowSelected(3, false);
    Command(kIdCopy);
    EXPECT_EQ(ClipboardBytes(), ClipboardText(rows));
}

TEST_F(RecordListDlgTest, SelectAllThenDeleteAsksOnceAndRemovesEveryFileAndRow)
{
    Open(m_mod.path());
    Command(kIdSelectAll);
    // The answer is prepared before the command, since the question is asked and answered while
    // Command is still running.
    const MessageBoxSequence boxes({kIdOk});
    Command(kIdDelete);
    // One question for all five files; the count is also checked before the first entry is read.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, kDeleteQuestion);
    EXPECT_EQ(boxes.seen()[0].icon, MessageIcon::Warning);
    // The list and the disk are checked separately, because a row could vanish while its file
    // stays.
    EXPECT_EQ(m_dialog.m_listRecords.GetRowCount(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_mod.Records()));
}

TEST_F(RecordListDlgTest, DeleteCancelledChangesNothingAndAFailureStopsWithTheSystemsMessage)
{
    Open(m_mod.path());
    Command(kIdSelectAll);
    {
        // The braces end this sequence before the next one is set up, so that each answers the
        // boxes of its own command only.
        const MessageBoxSequence boxes({kIdCancel});
        Command(kIdDelete);
        ASSERT_EQ(boxes.seen().size(), 1u);
    }
    EXPECT_EQ(m_dialog.m_listRecords.GetRowCount(), static_cast<int>(std::size(kRecordNames)));

    // The second selected row's file is read-only: the first goes, the second stops the run with its error.
    const auto secondName = RecordCatalogue::FileNameOf(m_dialog.m_listRecords.GetRowFileIndex(1));
    // The name is taken before anything is deleted: once row 0 is gone, row 1 is a different
    // record.
    ASSERT_TRUE(secondName.has_value());
    const std::string secondPath = (m_mod.Records() / *secondName).string();
    // Windows refuses to delete a read-only file, which gives a dependable failure in the middle
    // of the run.
    ASSERT_TRUE(SetFileAttributesA(secondPath.c_str(), FILE_ATTRIBUTE_READONLY));
    // The first OK answers the question, the second closes the error message.
    const MessageBoxSequence boxes({kIdOk, kIdOk});
    Command(kIdDelete);
    // The attribute is put back right after the command, before an assertion can leave the test,
    // so that the folder can be cleared away.
    SetFileAttributesA(secondPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[1].icon, MessageIcon::Error);
    EXPECT_NE(boxes.seen()[1].text.find(*secondName), std::string::npos) << boxes.seen()[1].text;
    // Of five rows four remain: the first was deleted, the second failed and the other three were
    // not tried.
    EXPECT_EQ(m_dialog.m_listRecords.GetRowCount(), static_cast<int>(std::size(kRecordNames)) - 1);
    EXPECT_TRUE(std::filesystem::exists(secondPath));
    // The search from -1 begins at the top row. The failed row was row 1 and has moved up to 0,
    // since the row above it was removed.
    EXPECT_EQ(m_dialog.m_listRecords.GetNextSelectedRow(-1), 0) << "the failed row and the later ones stay selected";
}

TEST_F(RecordListDlgTest, SetPathStoresTheFolderShowsItAndRescans)
{
    Open(m_mod.path());
    // Two files against the five of the first folder: a count of 2 afterwards can only come from a
    // new scan.
    ModFolder other;
    other.WriteMany(2, "other");
    const ExpectedWindow answer("set-path dialog", kDialogClass, "Set Kestro Path :", [&other](HWND prompt) {
        SetWindowTextA(GetDlgItem(prompt, kIdPathEdit), other.path().c_str());
        Click(GetDlgItem(prompt, kIdSet));
    });
    Click(m_dialog.Control(kIdSetPath));
    EXPECT_EQ(m_dialog.m_listRecords.GetRowCount(), 2);
    EXPECT_EQ(m_dialog.m_listRecords.GetRowText(0, 0).rfind("other", 0), 0u);
    EXPECT_EQ(WindowText(m_dialog.Control(kIdPathText)), other.path());
    // Read from the profile itself, since the path line alone would not show that the folder was
    // stored.
    EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), other.path());
}

TEST_F(RecordListDlgTest, AboutComesFromSystemCommands16To31AndTheSystemMenuEndsWithIt)
{
    Open(m_mod.path());
    // FALSE asks for the window's own copy of the system menu with its added items; TRUE would put
    // the standard menu back.
    HMENU systemMenu = GetSystemMenu(m_dialog.GetSafeHwnd(), FALSE);
    const int count = GetMenuItemCount(systemMenu);
    // The checks below use the last position and the one before it.
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(systemMenu, count - 1), static_cast<UINT>(kIdAbout));
    char text[64] = {};
    GetMenuStringA(systemMenu, static_cast<UINT>(count - 1), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&About Zentrik...");
    EXPECT_EQ(GetMenuState(systemMenu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));
    // The system uses the low four bits of a WM_SYSCOMMAND value for itself, so they must be
    // masked off before comparing: 31 & 0xFFF0 is 16. Both ends of the range have to open the box.
    for (const WPARAM command : {WPARAM{16}, WPARAM{31}}) {
        // The box is closed by a posted message, so this callback returns before the box begins to
        // close. The SendMessageA below comes back only after that.
        const ExpectedWindow about("About box", kDialogClass, "About Zentrik",
                                   [](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
        SendMessageA(m_dialog.GetSafeHwnd(), WM_SYSCOMMAND, command, 0);
    }
}

// A right click's menu: the band, then Copy, Delete, Select All, a separator, Quit and About; Copy and Delete greyed
// while no row is selected.
TEST_F(RecordListDlgTest, ContextMenuGreysCopyAndDeleteWithoutASelection)
{
    Open(m_mod.path());
    HMENU menu = m_dialog.contextMenu().GetSafeHmenu();
    ASSERT_NE(menu, nullptr);
    // The zeros stand for the band and the separator, which have no command. The loop starts at 1
    // and so leaves out the band at position 0.
    const std::vector<UINT> expectedIds = {0, static_cast<UINT>(kIdCopy), static_cast<UINT>(kIdDelete),
                                           static_cast<UINT>(kIdSelectAll), 0, static_cast<UINT>(kIdQuit),
                                           static_cast<UINT>(kIdAbout)};
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(expectedIds.size()));
    for (std::size_t i = 1; i < expectedIds.size(); ++i)
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(i)), expectedIds[i]) << i;
    for (const bool selected : {false, true}) {
        m_dialog.m_listRecords.SetRowSelected(2, selected);
        // Made anew for each round: if the menu does not appear, the vector stays empty and the
        // comparison fails.
        std::vector<bool> greyed;
        // "#32768" is the system's window class for popup menus. The states are read while the
        // menu is open, and EndMenu then closes it; the menu runs a message loop of its own, and
        // the SendMessageA below waits for its end.
        const ExpectedWindow shown("context menu", "#32768", "", [&](HWND) {
            for (const int command : {kIdCopy, kIdDelete, kIdSelectAll, kIdQuit, kIdAbout})
                greyed.push_back((GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED) != 0);
            EndMenu();
        });
        RECT list{};
        GetWindowRect(List(), &list);
        // WM_CONTEXTMENU carries screen coordinates, hence the point is counted from the list's
        // window rectangle.
        SendMessageA(m_dialog.GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(List()),
                     MAKELPARAM(list.left + 20, list.top + 40));
        EXPECT_EQ(greyed, (std::vector<bool>{!selected, !selected, false, false, false})) << selected;
    }
}

// Asked for from the keyboard the menu opens at the focused row, half-way down it, or at the list's top left corner
// when no row has the focus; never at the screen's corner.
TEST_F(RecordListDlgTest, KeyboardOpensTheContextMenuAtTheFocusedRow)
{
    Open(m_mod.path());
    struct KeyCase {
        const char* name;
        int focusedRow;
        std::vector<WORD> keys;  // pressed in this order, let go in the other
    };
    const KeyCase cases[] = {
        {"Shift+F10 on row 3", 3, {VK_SHIFT, VK_F10}},
        {"the menu key on row 0", 0, {VK_APPS}},
        {"Shift+F10 without a focused row", -1, {VK_SHIFT, VK_F10}},
    };
    for (const KeyCase& c : cases) {
        // Item -1 means every item, so no focus from the case before is left over.
        ListView_SetItemState(List(), -1, 0, LVIS_FOCUSED);
        if (c.focusedRow >= 0)
            ListView_SetItemState(List(), c.focusedRow, LVIS_FOCUSED, LVIS_FOCUSED);
        // Injected keys go to the focused window of the foreground thread, so both are set, and
        // the focus is checked before any key is sent.
        SetForegroundWindow(m_dialog.GetSafeHwnd());
        SetFocus(List());
        ASSERT_EQ(GetFocus(), List()) << c.name;
        RECT menu{};
        {
            const ExpectedWindow shown(std::string("context menu after ") + c.name, "#32768", "", [&](HWND popup) {
                GetWindowRect(popup, &menu);
                EndMenu();
            });
            // For Shift+F10 this gives four inputs: Shift down, F10 down, F10 up, Shift up. They
            // go out in one SendInput call, so no other input can come between them.
            std::vector<INPUT> inputs;
            for (const WORD key : c.keys) inputs.push_back(testing_support::KeyInput(key, false));
            for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key)
                inputs.push_back(testing_support::KeyInput(*key, true));
            ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
            // SendInput only queues the keys; the menu opens while this pump hands them out.
            PumpUntil([&] { return shown.shown(); });
        }
        POINT expected{0, 0};
        if (c.focusedRow >= 0) {
            RECT row{};
            ASSERT_TRUE(ListView_GetItemRect(List(), c.focusedRow, &row, LVIR_LABEL));
            // The list's own coordinates: a label from 17 to 33 gives y = 25. Without a focused
            // row the point stays (0, 0), the corner of the list's client area.
            expected = {row.left, (row.top + row.bottom) / 2};
        }
        ClientToScreen(List(), &expected);
        EXPECT_EQ(menu.left, expected.x) << c.name;
        EXPECT_EQ(menu.top, expected.y) << c.name;
    }
}

// After each step of a case the window is painted as the system asks; it must then look as it does when everything
// in it is painted anew at that size: every button and the path line whole, none drawn over another.
TEST_F(RecordListDlgTest, ResizedWindowLooksAsItDoesPaintedAnewAtThatSize)
{
    enum class Step { Grow, Shrink, Maximise, Restore };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"grown", {Step::Grow}},
        {"grown, then shrunk", {Step::Grow, Step::Shrink}},
        {"maximised", {Step::Maximise}},
        {"maximised, then restored", {Step::Maximise, Step::Restore}},
    };
    Open(m_mod.path());
    const HWND window = m_dialog.GetSafeHwnd();
    // RDW_UPDATENOW without RDW_INVALIDATE paints only what is already marked as needing it. An
    // area the window forgot to mark thus keeps its old picture and shows up in the comparison.
    const auto paint = [window] {
        testing_support::PumpPendingMessages();
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Step step : c.steps) {
            RECT frame{};
            GetWindowRect(window, &frame);
            // Growing and then shrinking ends 20 larger than the start, 800 to 960 to 820 for
            // example, so the last step does not lead back to a size already painted.
            const int grow = step == Step::Grow ? 160 : -140;
            if (step == Step::Maximise || step == Step::Restore)
                ShowWindow(window, step == Step::Maximise ? SW_MAXIMIZE : SW_RESTORE);
            else
                SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + grow, frame.bottom - frame.top + grow,
                             SWP_NOMOVE | SWP_NOZORDER);
            paint();
        }
        // Wine may deliver the change's last events a moment later; what the window paints for them on its own
        // counts, so the picture is taken once it holds still, and only then is everything painted anew.
        ClientPicture resized = CaptureClient(window);
        // Each picture is compared with the one before it, and the wait ends when two in a row are
        // equal. The last one taken stays in resized for the comparison below.
        EXPECT_TRUE(testing_support::PumpUntil([&] {
            paint();
            ClientPicture again = CaptureClient(window);
            const RECT moved = DifferingArea(resized, again);
            resized = std::move(again);
            return IsRectEmpty(&moved) != FALSE;
        }));
        // Now everything is marked, frame, background and children included, which gives the
        // picture to measure against.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        paint();
        const ClientPicture anew = CaptureClient(window);
        ASSERT_FALSE(anew.pixels.empty());
        const RECT differing = DifferingArea(resized, anew);
        // In a whole run, after other programs on the same display, Wine was seen to draw one item of a maximised
        // list's header otherwise when painted anew (never alone); what a maximise left unpainted was the buttons and
        // the path line, so there the header is left out.
        RECT header{};
        // For a window that is not maximised the header rectangle stays empty, so nothing is left
        // out and the whole client area must match.
        if (IsZoomed(window)) {
            GetWindowRect(ListView_GetHeader(List()), &header);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&header), 2);
        }
        RECT inHeader{};
        // The difference lies wholly inside the header when cutting it to the header changes
        // nothing. With a header from y 55 to 80, a difference from 60 to 75 is accepted; one from
        // 60 to 90 is cut to 80 and fails.
        const bool onlyInHeader = IntersectRect(&inHeader, &differing, &header) && EqualRect(&inHeader, &differing);
        EXPECT_TRUE(IsRectEmpty(&differing) || onlyInHeader)
            << "differs in (" << differing.left << ", " << differing.top << ")-(" << differing.right << ", "
            << differing.bottom << ")";
        // A case may end maximised. The next one starts from the restored window and measures its
        // steps from the size it finds.
        ShowWindow(window, SW_RESTORE);
        paint();
    }
}

TEST_F(RecordListDlgTest, PlacementAndWidthsWrittenAtCloseAreAppliedAtTheNextStart)
{
    Open(m_mod.path());
    WINDOWPLACEMENT moved{};
    // Windows expects the structure's size to be filled in before the call.
    moved.length = sizeof moved;
    GetWindowPlacement(m_dialog.GetSafeHwnd(), &moved);
    // Four different amounts, so that a mixed-up edge is noticed: (100, 100)-(700, 500) becomes
    // (137, 123)-(778, 552), both moved and resized.
    OffsetRect(&moved.rcNormalPosition, 37, 23);
    moved.rcNormalPosition.right += 41;
    moved.rcNormalPosition.bottom += 29;
    SetWindowPlacement(m_dialog.GetSafeHwnd(), &moved);
    SendMessageA(List(), LVM_SETCOLUMNWIDTH, 2, 133);
    // The window is closed through its own Quit button, since the values are to be written by the
    // program's normal way out.
    Click(m_dialog.Control(kIdQuit));
    ASSERT_EQ(m_dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(testing_support::ProfileHasValue(kPlacementSection, kPlacementEntry));
    EXPECT_TRUE(testing_support::ProfileHasValue("ListCtrls", "1002"));

    // A second dialog object plays the next start; the placement and the width can reach it only
    // through the profile.
    CRecordListDlg next;
    next.m_strPath = m_mod.path();
    ASSERT_TRUE(next.Create());
    ShowWindow(next.GetSafeHwnd(), SW_SHOW);
    UpdateWindow(next.GetSafeHwnd());
    WINDOWPLACEMENT restored{};
    restored.length = sizeof restored;
    // The position may settle only after further messages, so it is asked for again until it
    // matches.
    EXPECT_TRUE(PumpUntil([&] {
        GetWindowPlacement(next.GetSafeHwnd(), &restored);
        return EqualRect(&restored.rcNormalPosition, &moved.rcNormalPosition) != FALSE;
    }));
    EXPECT_EQ(SendMessageA(next.m_listRecords.GetSafeHwnd(), LVM_GETCOLUMNWIDTH, 2, 0), 133);
    // TearDown knows only m_dialog, so this window is closed here, before the profile is reset.
    next.EndDialog(kIdCancel);
}

}  // namespace
