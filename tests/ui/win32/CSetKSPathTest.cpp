// The set-path dialog under Wine: an empty folder is refused with a warning, any other text is taken, the shell's
// folder browser fills the edit or leaves it, and the confirmed folder is stored.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/TempFolder.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessageBoxAnswer.h"
#include "support/win32/MessagePump.h"
#include "support/win32/ProfileReset.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"
#include "ui/KestroPathSetting.h"
#include "ui/win32/CSetKSPath.h"

namespace {

using testing_support::Click;
using testing_support::ExpectedMessageBox;
using testing_support::ExpectedWindow;
using testing_support::kDialogClass;
using testing_support::PressKey;
using testing_support::WindowText;

constexpr const char* kCaption = "Set Kestro Path :";

class SetKSPath : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProfile(); }
    void TearDown() override { testing_support::ResetProfile(); }

    // Runs the dialog on `path` and does `act` to it once it shows; the result of the modal run.
    static INT_PTR Run(CSetKSPath& dialog, const std::function<void(HWND)>& act)
    {
        const ExpectedWindow answer("set-path dialog", kDialogClass, kCaption, act);
        return dialog.DoModal();
    }

    static void Type(HWND dialog, const std::string& text)
    {
        SetWindowTextA(GetDlgItem(dialog, kIdPathEdit), text.c_str());
    }
};

TEST_F(SetKSPath, EmptyFolderIsRefusedWithAWarningAndTheDialogStaysOpen)
{
    CSetKSPath dialog;
    std::optional<testing_support::MessageBoxSeen> warning;
    bool openAfterWarning = false;
    const INT_PTR result = Run(dialog, [&](HWND window) {
        {
            const ExpectedMessageBox box;
            Click(GetDlgItem(window, kIdSet));
            warning = box.seen();
        }
        openAfterWarning = IsWindowVisible(window) != FALSE;
        Type(window, "C:\\Games\\Kestro");
        Click(GetDlgItem(window, kIdSet));
    });
    EXPECT_EQ(result, kIdOk);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text, "The path must be set");
    EXPECT_EQ(warning->caption, "Zentrik");
    EXPECT_EQ(warning->icon, MessageIcon::Warning);
    EXPECT_TRUE(openAfterWarning);
    EXPECT_EQ(dialog.m_strPath, "C:\\Games\\Kestro");
}

TEST_F(SetKSPath, AnyTextButTheEmptyOneIsTakenAsItIs)
{
    for (const std::string text : {"   ", "Z:\\no\\such\\folder", "C:\\Games & Mods\\Kestro\\"}) {
        CSetKSPath dialog;
        EXPECT_EQ(Run(dialog,
                      [&](HWND window) {
                          Type(window, text);
                          Click(GetDlgItem(window, kIdSet));
                      }),
                  kIdOk);
        EXPECT_EQ(dialog.m_strPath, text);
    }
}

TEST_F(SetKSPath, OpensWithTheFolderShownAndTheFocusOnSetSoEnterConfirmsIt)
{
    CSetKSPath dialog;
    dialog.m_strPath = "D:\\Spiele\\K\xE4rnt\xE9n";
    std::string shown;
    int focused = 0;
    const INT_PTR result = Run(dialog, [&](HWND window) {
        shown = WindowText(GetDlgItem(window, kIdPathEdit));
        focused = GetDlgCtrlID(GetFocus());
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(shown, "D:\\Spiele\\K\xE4rnt\xE9n");
    EXPECT_EQ(focused, kIdSet);
    EXPECT_EQ(dialog.m_strPath, "D:\\Spiele\\K\xE4rnt\xE9n");
}

TEST_F(SetKSPath, AskForModFolderStoresTheConfirmedFolderAndNothingWhenCancelled)
{
    std::string path = "C:\\Old";
    {
        const ExpectedWindow answer("set-path dialog", kDialogClass, kCaption,
                                    [](HWND window) { Click(GetDlgItem(window, kIdCancelButton)); });
        EXPECT_FALSE(CSetKSPath::AskForModFolder(path));
    }
    EXPECT_EQ(path, "C:\\Old");
    EXPECT_FALSE(testing_support::ProfileHasValue(kConfigSection, kKestroPathEntry));
    {
        const ExpectedWindow answer("set-path dialog", kDialogClass, kCaption, [](HWND window) {
            Type(window, "C:\\New");
            PressKey(VK_RETURN);
        });
        EXPECT_TRUE(CSetKSPath::AskForModFolder(path));
    }
    EXPECT_EQ(path, "C:\\New");
    EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), "C:\\New");
}

// The text of the selected item of the browser's folder tree.
std::string SelectedTreeText(HWND browser)
{
    for (HWND tree : testing_support::ChildrenOfClass(browser, WC_TREEVIEWA)) {
        TVITEMA item{};
        std::array<char, MAX_PATH> text{};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        if (item.hItem != nullptr && SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
            return text.data();
    }
    return {};
}

// The folder browser is the shell's own window: the test selects in it as the browser's owner would and confirms
// or cancels it with its buttons.
class FolderBrowser : public SetKSPath {
protected:
    static constexpr UINT kSelectPath = BFFM_SETSELECTIONA;

    // Browse in the set-path dialog, then `answer` the browser; the edit's text afterwards.
    static std::string BrowseAndAnswer(const std::string& typed, const std::function<void(HWND)>& answer)
    {
        CSetKSPath dialog;
        std::string shown;
        Run(dialog, [&](HWND window) {
            Type(window, typed);
            // The browser disables the set-path dialog it belongs to: the enabled dialog is the browser.
            const ExpectedWindow browser("folder browser", kDialogClass, "", [&](HWND shownBrowser) {
                EXPECT_FALSE(IsWindowEnabled(window)) << "Set and Cancel wait for the browser";
                EXPECT_EQ(GetWindow(shownBrowser, GW_OWNER), window);
                answer(shownBrowser);
            });
            Click(GetDlgItem(window, kIdBrowse));
            shown = WindowText(GetDlgItem(window, kIdPathEdit));
            Click(GetDlgItem(window, kIdCancelButton));
        });
        return shown;
    }
};

TEST_F(FolderBrowser, CancelledBrowserLeavesTheTypedText)
{
    EXPECT_EQ(BrowseAndAnswer("C:\\typed", [](HWND browser) { Click(GetDlgItem(browser, IDCANCEL)); }), "C:\\typed");
}

// The shell's browser finds a folder in its tree by comparing item lists byte for byte, times of change included:
// a folder inside the temporary folder, which every test program of the session writes to, would not be found once
// that time moved on. On the drive's root no item above the folder has a time of its own.
TEST_F(FolderBrowser, ChosenFolderReplacesTheTypedTextWithItsFullPath)
{
    const TempFolder folder(std::filesystem::temp_directory_path().root_path());
    const std::string windowsPath = folder.path().string();
    LPITEMIDLIST item = ILCreateFromPathA(windowsPath.c_str());
    ASSERT_NE(item, nullptr);
    const std::string leaf = folder.path().filename().string();
    const std::string shown = BrowseAndAnswer("C:\\typed", [&](HWND browser) {
        SendMessageA(browser, kSelectPath, FALSE, reinterpret_cast<LPARAM>(item));
        // The browser fills its tree as it goes: OK once the folder is the tree's selection.
        EXPECT_TRUE(testing_support::PumpUntil([&] { return SelectedTreeText(browser) == leaf; }))
            << SelectedTreeText(browser);
        Click(GetDlgItem(browser, IDOK));
    });
    ILFree(item);
    EXPECT_EQ(shown, windowsPath);
}

TEST_F(FolderBrowser, ItemWithoutAFileSystemPathChangesNothing)
{
    LPITEMIDLIST computer = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer), S_OK);
    const std::string shown = BrowseAndAnswer("C:\\typed", [&](HWND browser) {
        SendMessageA(browser, kSelectPath, FALSE, reinterpret_cast<LPARAM>(computer));
        Click(GetDlgItem(browser, IDOK));
    });
    CoTaskMemFree(computer);
    EXPECT_EQ(shown, "C:\\typed");
}

}  // namespace
