#include "ui/win32/CAboutDlg.h"

#include "res/Resource.h"

CAboutDlg::CAboutDlg() : TemplateDialog(kDialogAbout) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnLButtonUp(POINT /*clientPoint*/)
{
    OnOK();
    return true;
}

bool CAboutDlg::OnRButtonUp(POINT /*clientPoint*/)
{
    OnOK();
    return true;
}
