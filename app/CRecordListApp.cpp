/*
 * Settles the mod folder first, then runs the main window modally on it; a cancelled prompt skips
 * the window.
 */
#include "app/CRecordListApp.h"

#include "platform/Profile.h"
#include "res/Resource.h"
#include "ui/CRecordListDlg.h"
#include "ui/CSetKSPath.h"
#include "ui/KestroPathSetting.h"

bool CRecordListApp::InitInstance()
{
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
        // The dialog dies with this block, so mainWindow() must not keep its address.
        m_pMainWnd = nullptr;
    }
    return false;
}

std::string CRecordListApp::ModFolder() const
{
    // A run folder wins even when empty, which then brings up the prompt.
    return m_strRunFolder ? *m_strRunFolder : Profile::GetString(kConfigSection, kKestroPathEntry);
}
