#pragma once
// The About box: the program's name and version, the Kestro version it serves and the keyboard shortcuts. It has no
// buttons and no close box; releasing either mouse button anywhere in it, Enter or Escape closes it.

#include "ui/qt/TemplateDialog.h"

class QMouseEvent;

class CAboutDlg : public TemplateDialog {
    Q_OBJECT
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnLButtonUp();
    void OnRButtonUp();
};
