#include "app/win32/CRecordListApp.h"

#include <commctrl.h>

#include "app/win32/MessageFilterHook.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"
#include "ui/win32/CRecordListDlg.h"
#include "ui/win32/CSetKSPath.h"

bool CRecordListApp::InitInstance()
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    // Told once: the run then reads nothing from the profile, so it starts as a first start.
    if (const std::optional<ProfileError> error = Profile::ReadError())
        AfxMessageBox(ProfileReadErrorText(error->path, error->reason), MessageIcon::Error);
    std::string path = ModFolder();
    if (path.empty() && !CSetKSPath::AskForModFolder(path))
        m_bShowMainDialog = false;
    // Loaded only now, so that no shortcut works during the first-start prompt.
    m_accelerators.emplace(kAcceleratorsMain);

    if (m_bShowMainDialog) {
        const MessageFilterHook filter([this](int code, MSG& message) { return ProcessMessageFilter(code, message); });
        CRecordListDlg dialog;
        m_pMainWnd = &dialog;
        TemplateDialog::SetMainWnd(&dialog);
        dialog.m_strPath = path;
        dialog.DoModal();
        TemplateDialog::SetMainWnd(nullptr);
        m_pMainWnd = nullptr;
        // The placement and the widths were written as the window went; one box for both.
        if (const std::optional<ProfileError> error = Profile::TakeWriteError())
            AfxMessageBox(WindowSettingsNotStoredText(error->path, error->reason), MessageIcon::Error);
    }
    return false;
}

bool CRecordListApp::ProcessMessageFilter(int /*code*/, MSG& message) const
{
    HWND mainWindow = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr;
    if (mainWindow == nullptr || !m_accelerators || m_accelerators->Get() == nullptr)
        return false;
    // A key meant for a box over the main window stays that box's, so no command runs under it.
    if (message.hwnd != mainWindow && !IsChild(mainWindow, message.hwnd))
        return false;
    return TranslateAcceleratorA(mainWindow, m_accelerators->Get(), &message) != 0;
}

std::string CRecordListApp::ModFolder() const
{
    return m_strRunFolder ? *m_strRunFolder : Profile::GetString(kConfigSection, kKestroPathEntry);
}
