#pragma once
// The set-path dialog: the user types the modification's folder or picks it in the shell's folder browser, and cannot
// confirm an empty folder.

#include <string>

#include "ui/win32/TemplateDialog.h"

class CSetKSPath : public TemplateDialog {
public:
    explicit CSetKSPath(HWND parent = nullptr);

    // Runs the dialog on `path`; a confirmed folder is stored in the profile and returned in `path`, and an error box
    // tells when it could not be stored. False, and nothing changed, when the user cancels.
    static bool AskForModFolder(std::string& path);

    // The folder text, exchanged with the edit control; never empty after DoModal returned kIdOk.
    std::string m_strPath;

    // Browse: a chosen folder replaces the text; nothing chosen leaves what was typed.
    void OnBrowse();
    // Set, or Enter: refuses an empty folder with a warning, else ends the dialog with kIdOk.
    void OnBnClickedOk();
    // The shell's folder browser, starting at the desktop; the chosen folder's path, or the empty text when the user
    // cancelled or chose an item that is no folder of the file system. It is owned by this dialog, which it disables
    // while it runs, so that Set, Cancel or a second Browse cannot act under it.
    [[nodiscard]] std::string BrowseForFolder() const;

protected:
    bool DoDataExchange(bool saveAndValidate) override;
};
