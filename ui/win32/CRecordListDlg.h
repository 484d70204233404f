#pragma once
// The main window: the records table filled from the mod folder, the folder's path, the command buttons, the context
// menu and About in the system menu. Buttons, shortcuts and menu items all reach it as command numbers.

#include <string>

#include "catalogue/RecordCatalogue.h"
#include "controls/win32/CSortableListCtrl.h"
#include "controls/win32/CTitleBandMenu.h"
#include "outputs/RowTexts.h"
#include "platform/win32/CResizeCtrl.h"
#include "ui/RecordListTable.h"
#include "ui/win32/TemplateDialog.h"

class CRecordListDlg : public TemplateDialog {
public:
    // System commands 16 to 31 open the About box.
    static constexpr UINT kSystemCommandMask = 0xFFF0;

    explicit CRecordListDlg(HWND parent = nullptr);
    ~CRecordListDlg() override;

    // Refills the table from the folder shown in the path text.
    void ScanRecords();
    // Asks for another folder; a confirmed one is stored, shown and scanned.
    void OnSetPath();
    void OnQuit();
    // Runs the About box.
    void OnAbout();
    // Asks where to save, then writes every row, as the list shows them, into the records report there.
    void OnSaveRecords();
    // Puts the selected rows on the clipboard as CF_TEXT; without a selection the clipboard keeps what it holds.
    void OnCopy();
    void OnSelectAll();
    // After one confirmation, deletes the record file of each selected row and then its row; stops at the first
    // row that fails, leaving it and the later selected rows listed and selected.
    void OnDelete();

    [[nodiscard]] CTitleBandMenu& contextMenu() { return m_contextMenu; }

    // The mod folder, exchanged with the path text.
    std::string m_strPath;
    CSortableListCtrl m_listRecords;

protected:
    bool DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;
    bool OnSysCommand(UINT command) override;
    // Shows the context menu at the point, with Copy and Delete greyed when nothing is selected.
    bool OnContextMenu(HWND window, POINT screenPoint) override;
    // Draws the icon while the window is minimised.
    bool OnPaint() override;
    HICON OnQueryDragIcon() override;
    // Saves the column widths.
    void OnDestroy() override;

private:
    void AddAboutToSystemMenu();
    void SetUpLayout();
    void BuildContextMenu(const std::string& title);
    // The Save As dialog; the chosen full path, or the empty text when it was cancelled.
    [[nodiscard]] std::string AskReportPath() const;

    CTitleBandMenu m_contextMenu;
    CResizeCtrl m_resizer;
    HICON m_hAppIcon;
    RecordListTable<CSortableListCtrl> m_table;
    RecordCatalogue m_catalogue;
    bool m_bCreated = false;
};
