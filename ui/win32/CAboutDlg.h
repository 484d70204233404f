#pragma once
// The About box: the program's name and version, the Kestro version it serves and the keyboard shortcuts. It has no
// buttons and no close box; releasing either mouse button anywhere over its client area, Enter or Escape closes it.

#include "ui/win32/TemplateDialog.h"

class CAboutDlg : public TemplateDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    // The text's tabs stop where its shortcut lines fit the control.
    bool OnInitDialog() override;
    bool OnLButtonUp(POINT clientPoint) override;
    // Handled here, so the release shows no context menu either.
    bool OnRButtonUp(POINT clientPoint) override;
};
