/*
 * Connects the records table, its catalogue and the window's commands. The constructor registers
 * the handlers; OnInitDialog later shows the path, creates the columns, scans the folder and sets
 * up resizing, placement and menu, in that order. m_strPath is the state shared by scanning,
 * saving and deleting, and ScanRecords refreshes it from the path label first, so a new path has
 * to be put in the label before a scan. Ending the dialog leads to OnDestroy, which stores the
 * column widths.
 */
#include "ui/qt/CRecordListDlg.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>

#include "catalogue/PlayerName.h"
#include "outputs/ClipboardText.h"
#include "outputs/SaveRecordsReport.h"
#include "platform/MessageBox.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "ui/RecordListCommands.h"
#include "ui/WindowTexts.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/CAboutDlg.h"
#include "ui/qt/CPlacementKeeper.h"
#include "ui/qt/CSetKSPath.h"

namespace {

constexpr int kLayoutScale = 100;
constexpr int kIconSize = 32;
constexpr const char* kTextFilesFilter = "Text Files (*.txt)";
constexpr const char* kAllFilesFilter = "All Files (*)";

}  // namespace

// Members are built in declaration order, whatever the order written here, and the chain depends
// on it: m_table takes the list and m_catalogue takes m_table, so the list has to be declared
// first.
CRecordListDlg::CRecordListDlg(QWidget* parent)
    : TemplateDialog(kDialogMain, parent),
      m_listRecords(kIdRecordList),
      m_hAppIcon(AppIcon()),
      m_table(m_listRecords),
      m_catalogue(m_table, [] { AfxMessageBox(kTooManyRecordsMessage, MessageIcon::Error); })
{
    SetCommandHandler(kIdQuit, [this] { OnQuit(); });
    SetCommandHandler(kIdSetPath, [this] { OnSetPath(); });
    SetCommandHandler(kIdSaveRecords, [this] { OnSaveRecords(); });
    SetCommandHandler(kIdCopy, [this] { OnCopy(); });
    SetCommandHandler(kIdSelectAll, [this] { OnSelectAll(); });
    SetCommandHandler(kIdDelete, [this] { OnDelete(); });
    SetCommandHandler(kIdAbout, [this] { OnAbout(); });
}

CRecordListDlg::~CRecordListDlg() = default;

QWidget* CRecordListDlg::CreateCustomControl(const ControlTemplate& control)
{
    // Handing out the member makes BuildControls place this very list in the template's slot,
    // while null asks for a standard control. Being a member, the list is destroyed before the
    // QWidget base deletes its children, so it is not deleted twice.
    return control.id == kIdRecordList ? &m_listRecords : nullptr;
}

bool CRecordListDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kIdPathText, m_strPath);
    return true;
}

bool CRecordListDlg::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    setWindowIcon(m_hAppIcon);
    // ScanRecords below reads the path back from the label, so the label has to show m_strPath by
    // then.
    UpdateData(false);
    // Widths and rows both need the columns to exist.
    m_listRecords.CreateColumns(kColumnDefinitions);
    m_listRecords.RestoreColumnWidths();
    ScanRecords();
    SetUpLayout();
    // Set last, so that OnDestroy stores widths only after the columns were created and restored.
    m_bCreated = true;
    return true;
}

void CRecordListDlg::SetUpLayout()
{
    m_resizer.Create(this, kLayoutScale);
    m_resizer.SetGripEnabled(true);
    m_resizer.Add(kIdRecordList, 0, 0, 100, 100);
    m_resizer.Add(kIdPathText, 0, 100, 100, 0);
    m_resizer.Add(kIdQuit, 100, 0, 0, 0);
    m_resizer.Add(kIdSetPath, 100, 100, 0, 0);
    m_resizer.Add(kIdSaveRecords, 100, 100, 0, 0);
    m_resizer.SetMinimumTrackingSize();
    // Hooked after the layout kit, so it sees every event of the window first.
    CPlacementKeeper::Create(this, kPlacementEntry, kPlacementSection);
    BuildContextMenu(kMenuTitle);
}

void CRecordListDlg::BuildContextMenu(const std::string& title)
{
    m_contextMenu.SetTitle(title);
    m_contextMenu.m_crBandRight = QColor(kMenuBandRight.red, kMenuBandRight.green, kMenuBandRight.blue);
    for (const MenuEntry& entry : kContextMenuEntries) {
        if (entry.command == 0)
            m_contextMenu.addSeparator();
        else
            m_contextMenu.AppendCommand(entry.command, entry.text);
    }
    // An empty text leaves the menu without its About entry.
    const std::string about = LoadResourceString(kStringAboutBox);
    if (!about.empty())
        m_contextMenu.AppendCommand(kIdAbout, about);
    connect(&m_contextMenu, &CTitleBandMenu::commandChosen, this, [this](int command) { OnCommand(command); });
}

void CRecordListDlg::ScanRecords()
{
    UpdateData(true);
    // The window shows a records folder it cannot list as it shows a missing one: as an empty table.
    static_cast<void>(m_catalogue.ScanRecords(m_strPath));
}

void CRecordListDlg::OnSetPath()
{
    if (!CSetKSPath::AskForModFolder(m_strPath))
        return;
    // Shown before the scan, because ScanRecords takes the path from the label: in the other order
    // the old folder would be scanned again and m_strPath overwritten with it.
    UpdateData(false);
    ScanRecords();
}

void CRecordListDlg::OnQuit()
{
    // Leaves through OnOK, so the path exchange runs and done starts the clean-up that stores the
    // widths.
    OnOK();
}

void CRecordListDlg::OnAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

void CRecordListDlg::OnContextMenu(const QPoint& screenPos)
{
    const bool hasSelection = m_listRecords.GetNextSelectedRow(-1) >= 0;
    m_contextMenu.EnableCommand(kIdCopy, hasSelection);
    m_contextMenu.EnableCommand(kIdDelete, hasSelection);
    m_contextMenu.exec(screenPos);
}

void CRecordListDlg::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
}

void CRecordListDlg::paintEvent(QPaintEvent* event)
{
    if (isMinimized())
        OnPaint();
    else
        TemplateDialog::paintEvent(event);
}

void CRecordListDlg::OnPaint()
{
    QPainter painter(this);
    // Half of the space left over, rounded up: a width of 37 leaves 5 and gives x = 3.
    const int x = (width() - kIconSize + 1) / 2;
    const int y = (height() - kIconSize + 1) / 2;
    m_hAppIcon.paint(&painter, QRect(x, y, kIconSize, kIconSize));
}

void CRecordListDlg::OnDestroy()
{
    if (m_bCreated)
        m_listRecords.SaveColumnWidths();
}

std::string CRecordListDlg::GetPlayerName() const
{
    return GetModFolderPlayerName(m_strPath);
}

void CRecordListDlg::OnSaveRecords()
{
    const std::string path = AskReportPath();
    if (path.empty())
        return;
    const SavedReport saved = SaveRecordsReport(AllRowTexts(m_listRecords), m_strPath, path);
    AfxMessageBox(saved.message, saved.written ? MessageIcon::Information : MessageIcon::Error);
}

std::string CRecordListDlg::AskReportPath()
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(kReportExtension));
    dialog.setNameFilters({QString::fromLatin1(kTextFilesFilter), QString::fromLatin1(kAllFilesFilter)});
    dialog.selectFile(QString::fromLatin1(kReportFileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Qt returns forward slashes and Unicode; the program keeps paths with native separators in
    // the local 8-bit encoding.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toLocal8Bit().toStdString();
}

void CRecordListDlg::OnCopy()
{
    const std::vector<RowTexts> rows = SelectedRowTexts(m_listRecords);
    if (rows.empty())
        return;
    const std::string text = ClipboardText(rows);
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
}

void CRecordListDlg::OnSelectAll()
{
    SelectAllRows(m_listRecords);
}

void CRecordListDlg::OnDelete()
{
    DeleteSelectedRecords(m_listRecords, m_catalogue.ListedFolder(), m_strPath);
}
