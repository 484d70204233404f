#include "ui/win32/CAboutDlg.h"

#include "res/DialogTemplate.h"
#include "res/Resource.h"
#include "ui/win32/TabbedStaticText.h"

CAboutDlg::CAboutDlg() : TemplateDialog(kDialogAbout) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog()
{
    const bool result = TemplateDialog::OnInitDialog();
    // Its controls have no numbers of their own: the static texts are found by their place in the template.
    const DialogTemplate* dialog = FindDialogTemplate(kDialogAbout);
    HWND control = GetWindow(GetSafeHwnd(), GW_CHILD);
    for (std::size_t i = 0; dialog && i < dialog->controls.size() && control; ++i) {
        if (dialog->controls[i].kind == ControlKind::StaticText)
            TabbedStaticText::Attach(control);
        control = GetWindow(control, GW_HWNDNEXT);
    }
    return result;
}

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
