#pragma once
// The application object: reads the mod folder from the profile, asks for it when none is stored, and runs the main
// window until it closes. A folder given for the run replaces the stored one and is never stored. A profile that
// cannot be read is told once at the start, which then goes on as a first start; placement and widths that could not
// be stored as the window closed are told once after it.

#include <optional>
#include <string>
#include <utility>

class CRecordListDlg;

class CRecordListApp {
public:
    // With a `runFolder`, opens the main window on it without reading the profile's folder or storing this one.
    explicit CRecordListApp(std::optional<std::string> runFolder = std::nullopt) : m_strRunFolder(std::move(runFolder))
    {
    }

    // Start-up. Always returns false: the program ends when the main window closes, or at once when the
    // first-start prompt is cancelled.
    bool InitInstance();

    // The main window while it runs, else nullptr.
    [[nodiscard]] CRecordListDlg* mainWindow() const { return m_pMainWnd; }

    // Cleared when the first-start prompt is cancelled, so that the main window is not run.
    bool m_bShowMainDialog = true;

private:
    // The stored folder, or the one given for this run.
    [[nodiscard]] std::string ModFolder() const;

    CRecordListDlg* m_pMainWnd = nullptr;
    std::optional<std::string> m_strRunFolder;
};
