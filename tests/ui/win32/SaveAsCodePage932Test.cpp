// The Save As dialog in code page 932, where a path of fewer than MAX_PATH characters can take more than MAX_PATH
// bytes: the report goes to the chosen path whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <filesystem>
#include <string>

#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessageBoxAnswer.h"
#include "support/win32/ProfileReset.h"
#include "support/win32/UserInput.h"
#include "ui/win32/CRecordListDlg.h"

namespace {

namespace fs = std::filesystem;

// 110 kanji, 220 bytes in code page 932.
const std::wstring kLongName(110, L'\x8868');

std::string Ansi(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), length, nullptr, nullptr);
    ansi.pop_back();
    return ansi;
}

class SaveAsCodePage932 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetACP(), 932u) << "the test runs in Wine's Japanese locale";
        testing_support::ResetProfile();
    }
    void TearDown() override { testing_support::ResetProfile(); }
};

TEST_F(SaveAsCodePage932, ChosenNameOfMoreThanMaxPathBytesIsTheOneSavedTo)
{
    const testing_support::ModFolder mod;
    mod.Write("kilo_ks_vq3.rec", testing_support::RecordBlock(1234));
    const TempFolder target;
    const fs::path folder = target.path() / kLongName;
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path path = folder / L"Records.txt";
    ASSERT_GT(Ansi(path.wstring()).size(), std::size_t{MAX_PATH});

    CRecordListDlg window;
    window.m_strPath = mod.path();
    ASSERT_TRUE(window.Create());
    // Its caption is in the locale's language: the dialog of the thread other than the window.
    const testing_support::ExpectedWindow saveAs(
        "Save As dialog", testing_support::kDialogClass, "",
        [&path](HWND box) {
            HWND name = GetDlgItem(box, cmb13);
            if (name == nullptr)
                name = GetDlgItem(box, edt1);
            SetWindowTextW(name, path.wstring().c_str());
            testing_support::Click(GetDlgItem(box, IDOK));
        },
        testing_support::Presence::Required, [&window](HWND box) { return box != window.GetSafeHwnd(); });
    const testing_support::ExpectedMessageBox told;
    testing_support::Click(window.Control(kIdSaveRecords));
    window.EndDialog(kIdCancel);

    // Saved, or refused for the system's own reason: either way about the file chosen, never a part of its path.
    ASSERT_TRUE(told.seen());
    EXPECT_NE(told.seen()->text.find('"' + Ansi(path.wstring()) + '"'), std::string::npos) << told.seen()->text;
}

}  // namespace
