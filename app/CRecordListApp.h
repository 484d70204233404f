#pragma once
// The application object: reads the mod folder from the profile, asks for it when none is stored, and runs the main
// window until it closes.

#include <string>

class CRecordListDlg;

class CRecordListApp {
public:
    CRecordListApp() = default;

    // Start-up. Always returns false: the program ends when the main window closes, or at once when the
    // first-start prompt is cancelled.
    bool InitInstance();

    // The main window while it runs, else nullptr.
    [[nodiscard]] CRecordListDlg* mainWindow() const { return m_pMainWnd; }

    // Cleared when the first-start prompt is cancelled, so that the main window is not run.
    bool m_bShowMainDialog = true;

private:
    CRecordListDlg* m_pMainWnd = nullptr;
};
