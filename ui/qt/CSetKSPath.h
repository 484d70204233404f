#pragma once
// The set-path dialog: the user types the modification's folder or picks it in the folder browser, and cannot
// confirm an empty folder.

#include <functional>
#include <string>

#include "ui/qt/TemplateDialog.h"

class CSetKSPath : public TemplateDialog {
    Q_OBJECT
public:
    // Shows the folder browser; returns the chosen folder, or the empty text when nothing was chosen.
    using FolderBrowser = std::function<std::string()>;

    explicit CSetKSPath(QWidget* parent = nullptr);

    // Runs the dialog on `path`; a confirmed folder is stored in the profile and returned in `path`, and an error box
    // tells when it could not be stored. False, and nothing changed, when the user cancels.
    static bool AskForModFolder(std::string& path, QWidget* parent = nullptr);

    // Replaces the folder browser, for tests; an empty function brings the system's browser back.
    static void SetFolderBrowser(FolderBrowser browser);

    // The folder text, exchanged with the edit control; never empty after DoModal returned kIdOk.
    std::string m_strPath;

    void OnBrowse();
    void OnBnClickedOk();
    [[nodiscard]] static std::string BrowseForFolder();

protected:
    bool DoDataExchange(bool saveAndValidate) override;
};
