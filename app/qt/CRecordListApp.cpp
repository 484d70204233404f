#include "app/qt/CRecordListApp.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/CSetKSPath.h"

bool CRecordListApp::InitInstance()
{
    // Told once: the run then reads nothing from the file and writes nothing into it, so it starts as a first start.
    if (const std::optional<ProfileError> error = Profile::ReadError())
        AfxMessageBox(ProfileReadErrorText(error->path, error->reason), MessageIcon::Error);
    std::string path = ModFolder();
    if (path.empty() && !CSetKSPath::AskForModFolder(path))
        m_bShowMainDialog = false;

    if (m_bShowMainDialog) {
        CRecordListDlg dialog;
        m_pMainWnd = &dialog;
        dialog.m_strPath = path;
        // Shortcuts belong to the main window only, so none works during the first-start prompt.
        dialog.InstallAccelerators(kAcceleratorsMain);
        dialog.DoModal();
        m_pMainWnd = nullptr;
        // The placement and the widths were written as the window went; one box for both.
        if (const std::optional<ProfileError> error = Profile::TakeWriteError())
            AfxMessageBox(WindowSettingsNotStoredText(error->path, error->reason), MessageIcon::Error);
    }
    return false;
}

std::string CRecordListApp::ModFolder() const
{
    return m_strRunFolder ? *m_strRunFolder : Profile::GetString(kConfigSection, kKestroPathEntry);
}
