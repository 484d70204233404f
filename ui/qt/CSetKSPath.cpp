/*
 * Lets the user type or browse for a folder and hands it back through AskForModFolder. m_strPath
 * and the edit control mirror each other: browsing sets the member and shows it, confirming reads
 * the control back and refuses empty text. A confirmed folder is returned and written to the
 * profile.
 */
#include "ui/qt/CSetKSPath.h"

#include <QDir>
#include <QFileDialog>

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"
#include "ui/WindowTexts.h"

namespace {

// Built on first use; an empty function here means the system's browser is used.
CSetKSPath::FolderBrowser& FolderBrowserHook()
{
    static CSetKSPath::FolderBrowser browser;
    return browser;
}

}  // namespace

CSetKSPath::CSetKSPath(QWidget* parent) : TemplateDialog(kDialogSetPath, parent)
{
    SetCommandHandler(kIdBrowse, [this] { OnBrowse(); });
    SetCommandHandler(kIdSet, [this] { OnBnClickedOk(); });
}

bool CSetKSPath::AskForModFolder(std::string& path, QWidget* parent)
{
    CSetKSPath dialog(parent);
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

void CSetKSPath::SetFolderBrowser(FolderBrowser browser)
{
    FolderBrowserHook() = std::move(browser);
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
    // Fetched first, since typed text is not yet in m_strPath and the test would judge the old
    // folder.
    UpdateData(true);
    if (m_strPath.empty()) {
        AfxMessageBox(kEmptyPathMessage, MessageIcon::Warning);
        return;
    }
    OnOK();
}

std::string CSetKSPath::BrowseForFolder()
{
    if (FolderBrowserHook())
        return FolderBrowserHook()();
    // No owner, so the set-path dialog stays usable while the browser is open.
    const QString folder = QFileDialog::getExistingDirectory(nullptr);
    // A cancelled browser gives a null string, which stays empty through both conversions, so
    // OnBrowse keeps the present folder.
    return QDir::toNativeSeparators(folder).toLocal8Bit().toStdString();
}

bool CSetKSPath::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kIdPathEdit, m_strPath);
    return true;
}
