#pragma once
// The main window: the records table filled from the mod folder, the folder's path, the command buttons and the
// context menu. Buttons, shortcuts and menu items all reach it as command numbers.

#include <QIcon>
#include <string>

#include "catalogue/RecordCatalogue.h"
#include "controls/qt/CSortableListCtrl.h"
#include "controls/qt/CTitleBandMenu.h"
#include "outputs/RowTexts.h"
#include "platform/qt/CResizeCtrl.h"
#include "ui/RecordListTable.h"
#include "ui/qt/TemplateDialog.h"

class CRecordListDlg : public TemplateDialog {
    Q_OBJECT
public:
    explicit CRecordListDlg(QWidget* parent = nullptr);
    ~CRecordListDlg() override;

    // Refills the table from the folder shown in the path text.
    void ScanRecords();
    // Asks for another folder; a confirmed one is stored, shown and scanned.
    void OnSetPath();
    void OnQuit();
    // Runs the About box.
    void OnAbout();
    // Shows the context menu at a point in screen coordinates, with Copy and Delete greyed when nothing is selected.
    void OnContextMenu(const QPoint& screenPos);
    // Asks where to save, then writes every row, as the list shows them, into the records report there.
    void OnSaveRecords();
    // Puts the selected rows on the clipboard as text; without a selection the clipboard keeps what it holds.
    void OnCopy();
    void OnSelectAll();
    // After one confirmation, deletes the record file of each selected row and then its row; stops at the first
    // row that fails, leaving it and the later selected rows listed and selected.
    void OnDelete();

    // The player's name from the mod folder's q3config.cfg; empty when none is found.
    [[nodiscard]] std::string GetPlayerName() const;

    [[nodiscard]] CTitleBandMenu& contextMenu() { return m_contextMenu; }

    // The mod folder, exchanged with the path text.
    std::string m_strPath;
    CSortableListCtrl m_listRecords;

protected:
    QWidget* CreateCustomControl(const ControlTemplate& control) override;
    bool DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Saves the column widths.
    void OnDestroy() override;

private:
    void SetUpLayout();
    void BuildContextMenu(const std::string& title);
    void OnPaint();
    // The Save As dialog; the chosen full path, or the empty text when it was cancelled.
    [[nodiscard]] static std::string AskReportPath();

    CTitleBandMenu m_contextMenu;
    CResizeCtrl m_resizer;
    QIcon m_hAppIcon;
    RecordListTable<CSortableListCtrl> m_table;
    RecordCatalogue m_catalogue;
    bool m_bCreated = false;
};
