#include "ui/win32/CSetKSPath.h"

#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/win32/EntryPath.h"
#include "platform/win32/LongestPath.h"
#include "res/Resource.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"
#include "ui/WindowTexts.h"

namespace {

// The shell's browser needs COM on the thread; what this call starts, it ends.
class ComApartment {
public:
    ComApartment() : m_bStarted(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (m_bStarted)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_bStarted;
};

// The item list goes back to the shell's allocator; when there is none to be had, it stays.
void FreeItemList(LPITEMIDLIST items)
{
    IMalloc* allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator)) || allocator == nullptr)
        return;
    allocator->Free(items);
    allocator->Release();
}

}  // namespace

CSetKSPath::CSetKSPath(HWND parent) : TemplateDialog(kDialogSetPath, parent)
{
    SetCommandHandler(kIdBrowse, [this] { OnBrowse(); });
    SetCommandHandler(kIdSet, [this] { OnBnClickedOk(); });
}

bool CSetKSPath::AskForModFolder(std::string& path)
{
    CSetKSPath dialog;
    dialog.m_strPath = path;
    if (dialog.DoModal() != kIdOk)
        return false;
    path = dialog.m_strPath;
    Profile::WriteString(kConfigSection, kKestroPathEntry, path);
    // The folder is used for this run all the same; the next start would not find it.
    if (const std::optional<ProfileError> error = Profile::TakeWriteError())
        AfxMessageBox(ModFolderNotStoredText(error->path, error->reason), MessageIcon::Error);
    return true;
}

void CSetKSPath::OnBrowse()
{
    const std::string folder = BrowseForFolder();
    if (folder.empty())
        return;
    m_strPath = folder;
    UpdateData(false);
}

void CSetKSPath::OnBnClickedOk()
{
    UpdateData(true);
    if (m_strPath.empty()) {
        AfxMessageBox(kEmptyPathMessage, MessageIcon::Warning);
        return;
    }
    OnOK();
}

std::string CSetKSPath::BrowseForFolder() const
{
    const ComApartment apartment;
    BROWSEINFOA browse{};
    browse.hwndOwner = GetSafeHwnd();
    LPITEMIDLIST items = SHBrowseForFolderA(&browse);
    if (items == nullptr)
        return {};
    // The wide call, for a folder's path however long; the ANSI one stops at MAX_PATH.
    std::vector<wchar_t> path(kLongestPath);
    std::string folder;
    if (SHGetPathFromIDListEx(items, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT))
        folder = AnsiText(path.data());
    FreeItemList(items);
    return folder;
}

bool CSetKSPath::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kIdPathEdit, m_strPath);
    return true;
}
