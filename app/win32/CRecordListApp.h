#pragma once
// The application object: reads the mod folder from the registry profile, asks for it when none is stored, and runs
// the main window until it closes, translating its keyboard shortcuts meanwhile. A folder given for the run replaces
// the stored one and is never stored. Placement and widths that could not be stored as the window closed are told
// once after it.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "res/win32/AcceleratorTable.h"

class CRecordListDlg;

class CRecordListApp {
public:
    explicit CRecordListApp(std::optional<std::string> runFolder = std::nullopt) : m_strRunFolder(std::move(runFolder))
    {
    }

    // Start-up. Always returns false: the program ends when the main window closes, or at once when the
    // first-start prompt is cancelled.
    bool InitInstance();

    // The message filter of the modal loops: a shortcut of table 132 meant for the main window or one of its
    // controls becomes the main window's command. True when the message was translated.
    bool ProcessMessageFilter(int code, MSG& message) const;

    // The main window while it runs, else nullptr.
    [[nodiscard]] CRecordListDlg* mainWindow() const { return m_pMainWnd; }

    // Cleared when the first-start prompt is cancelled, so that the main window is not run.
    bool m_bShowMainDialog = true;

private:
    // The stored folder, or the one given for this run.
    [[nodiscard]] std::string ModFolder() const;

    CRecordListDlg* m_pMainWnd = nullptr;
    std::optional<std::string> m_strRunFolder;
    std::optional<AcceleratorTable> m_accelerators;
};
