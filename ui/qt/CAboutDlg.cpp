/*
 * Shows the About template and ends it through OnOK when the left or right mouse button is
 * released, leaving other buttons to the base class.
 */
#include "ui/qt/CAboutDlg.h"

#include <QMouseEvent>

#include "res/Resource.h"

CAboutDlg::CAboutDlg() : TemplateDialog(kDialogAbout) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonUp();
    else if (event->button() == Qt::LeftButton)
        OnLButtonUp();
    else
        TemplateDialog::mouseReleaseEvent(event);
}

void CAboutDlg::OnLButtonUp()
{
    OnOK();
}

void CAboutDlg::OnRButtonUp()
{
    OnOK();
}
