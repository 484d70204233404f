// installer_probe: what the installer's test asks of Windows itself, printed for the script to compare.
//   installer_probe documents          the user's Documents folder, as the shell names it
//   installer_probe link-folder LINK   the working folder of a shell link (.lnk), as the shell starts the program in it
//   installer_probe icon FILE          the pixels of a program's first icon group drawn at 32 x 32 over magenta, one
//                                      line of hexadecimal RGB values per row: the icon Explorer shows for the file
//   installer_probe window PROGRAM     runs PROGRAM, waits for its wizard window with a page shown, prints its caption
//                                      and its branding line, then presses its Cancel button and waits for it to go
// Exit status 0 when it could tell, 1 when it could not (with the reason on standard error), 2 for a bad command.
#include <windows.h>

#include <shlobj.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/win32/IconPixels.h"
#include "support/win32/WindowSearch.h"

namespace {

constexpr int kIconSize = 32;
// The wizard's own control numbers: its branding line and its Cancel button.
constexpr int kBrandingLine = 1028;
// How long a wizard may take to show its page, and to go once cancelled.
constexpr DWORD kWindowLimitMs = 60000;
constexpr DWORD kPollMs = 100;

int Fail(const std::string& reason)
{
    std::fprintf(stderr, "installer_probe: %s\n", reason.c_str());
    return 1;
}

std::wstring Wide(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

int PrintDocuments()
{
    std::array<char, MAX_PATH> folder{};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder.data())))
        return Fail("the Documents folder is unknown");
    std::printf("%s\n", folder.data());
    return 0;
}

int PrintLinkFolder(const std::string& link)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return Fail("COM does not start");
    IShellLinkA* shellLink = nullptr;
    IPersistFile* file = nullptr;
    std::array<char, MAX_PATH> folder{};
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                      reinterpret_cast<void**>(&shellLink));
    if (SUCCEEDED(result))
        result = shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result))
        result = file->Load(Wide(link).c_str(), STGM_READ);
    if (SUCCEEDED(result))
        result = shellLink->GetWorkingDirectory(folder.data(), static_cast<int>(folder.size()));
    if (file != nullptr)
        file->Release();
    if (shellLink != nullptr)
        shellLink->Release();
    CoUninitialize();
    if (FAILED(result))
        return Fail(link + " cannot be read as a shell link");
    std::printf("%s\n", folder.data());
    return 0;
}

BOOL CALLBACK TakeFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR found)
{
    *reinterpret_cast<LPCSTR*>(found) = name;
    return FALSE;
}

int PrintIcon(const std::string& file)
{
    HMODULE module = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return Fail(file + " cannot be opened");
    LPCSTR group = nullptr;
    EnumResourceNamesA(module, MAKEINTRESOURCEA(14), TakeFirstName, reinterpret_cast<LONG_PTR>(&group));
    HICON icon =
        group == nullptr ? nullptr : static_cast<HICON>(LoadImageA(module, group, IMAGE_ICON, kIconSize, kIconSize, 0));
    if (icon == nullptr) {
        FreeLibrary(module);
        return Fail(file + " has no icon");
    }
    const std::vector<std::uint32_t> pixels = testing_support::DrawnIconPixels(icon, kIconSize);
    for (std::size_t row = 0; row < pixels.size(); row += kIconSize) {
        for (std::size_t x = row; x < row + kIconSize; ++x) std::printf("%06x ", static_cast<unsigned>(pixels[x]));
        std::printf("\n");
    }
    DestroyIcon(icon);
    FreeLibrary(module);
    return 0;
}

// A wizard is a dialog window whose page, a dialog inside it, is shown: by then the page's own set-up has run.
BOOL CALLBACK FindWizard(HWND window, LPARAM found)
{
    using testing_support::ClassNameOf;
    if (!IsWindowVisible(window) || ClassNameOf(window) != testing_support::kDialogClass)
        return TRUE;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && ClassNameOf(child) == testing_support::kDialogClass) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
    }
    return TRUE;
}

// Waits, up to the limit, until `done` holds.
template <typename Condition>
bool WaitFor(Condition done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kWindowLimitMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

int PrintWizard(const std::string& program)
{
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return Fail(program + " does not start: error " + std::to_string(GetLastError()));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    HWND wizard = nullptr;
    if (!WaitFor([&wizard] {
            EnumWindows(FindWizard, reinterpret_cast<LPARAM>(&wizard));
            return wizard != nullptr;
        }))
        return Fail(program + " showed no wizard");
    std::printf("caption: [%s]\n", testing_support::WindowText(wizard).c_str());
    std::printf("branding: [%s]\n", testing_support::WindowText(GetDlgItem(wizard, kBrandingLine)).c_str());
    std::fflush(stdout);
    PostMessageA(wizard, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(wizard, IDCANCEL)));
    if (!WaitFor([wizard] { return !IsWindow(wizard); }))
        return Fail(program + "'s wizard stays after Cancel");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.size() == 2 && arguments[1] == "documents")
        return PrintDocuments();
    if (arguments.size() == 3 && arguments[1] == "link-folder")
        return PrintLinkFolder(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "icon")
        return PrintIcon(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "window")
        return PrintWizard(arguments[2]);
    std::fprintf(stderr, "usage: installer_probe documents | link-folder LINK | icon FILE | window PROGRAM\n");
    return 2;
}
