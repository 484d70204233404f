/*
 * Runs the main window, which lists the records of a mod folder and lets the user save, copy or
 * delete them. The constructor ties command numbers to methods, so a button, a shortcut and a menu
 * item with the same number run the same code. OnInitDialog then fills the window in a fixed
 * order: path text, columns, first scan, layout and menu. The folder is held both in m_strPath and
 * in the path control; ScanRecords reads it from the control, so a new path has to be shown before
 * it is scanned.
 */
#include "ui/win32/CRecordListDlg.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstring>
#include <vector>

#include "outputs/ClipboardText.h"
#include "outputs/OutputMessages.h"
#include "outputs/SaveRecordsReport.h"
#include "platform/MessageBox.h"
#include "platform/win32/LongestPath.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "ui/RecordListCommands.h"
#include "ui/WindowTexts.h"
#include "ui/win32/CAboutDlg.h"
#include "ui/win32/CPlacementKeeper.h"
#include "ui/win32/CSetKSPath.h"

namespace {

constexpr int kLayoutScale = 100;
// Pairs of a shown name and its pattern, ended by an empty name.
constexpr char kReportFilters[] = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";

// The text as CF_TEXT, the clipboard owning the block once it took it; the clipboard is closed in every case.
void PutOnClipboard(HWND owner, const std::string& text)
{
    if (!OpenClipboard(owner))
        return;
    // Also makes the owner window the clipboard's owner, which SetClipboardData relies on.
    EmptyClipboard();
    // Clipboard memory has to be movable. The extra byte is for the terminator CF_TEXT needs:
    // "abc" takes 4 bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    void* bytes = block != nullptr ? GlobalLock(block) : nullptr;
    if (bytes != nullptr) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        // On success the system owns the block, and clearing the pointer keeps the code below from
        // freeing it; a block that was refused is still ours to free.
        if (SetClipboardData(CF_TEXT, block) != nullptr)
            block = nullptr;
    }
    if (block != nullptr)
        GlobalFree(block);
    CloseClipboard();
}

}  // namespace

// m_table refers to m_listRecords, and m_catalogue to m_table. Members are built in the order the
// class declares them, so that order must keep the list before the table and the table before the
// catalogue.
CRecordListDlg::CRecordListDlg(HWND parent)
    : TemplateDialog(kDialogMain, parent),
      m_hAppIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kIconApp))),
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

bool CRecordListDlg::DoDataExchange(bool saveAndValidate)
{
    // Attaches the list member to its control on the first exchange; later exchanges find a window
    // handle and leave it alone.
    if (m_listRecords.GetSafeHwnd() == nullptr)
        m_listRecords.SubclassDlgItem(kIdRecordList, GetSafeHwnd());
    ExchangeText(saveAndValidate, kIdPathText, m_strPath);
    return true;
}

bool CRecordListDlg::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    AddAboutToSystemMenu();
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hAppIcon));
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hAppIcon));
    // Shows m_strPath and makes sure the list is attached, which the list calls below depend on.
    // The first scan reads this same text back from the control.
    UpdateData(false);
    // A mask of 0 means that the whole set of extended styles is replaced by these two.
    SendMessageA(m_listRecords.GetSafeHwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    // The columns must exist before their saved widths can be applied to them.
    m_listRecords.CreateColumns(kColumnDefinitions);
    m_listRecords.RestoreColumnWidths();
    ScanRecords();
    SetUpLayout();
    // Set last, so that OnDestroy does not save widths from a window whose setup was not finished.
    m_bCreated = true;
    return true;
}

void CRecordListDlg::AddAboutToSystemMenu()
{
    // FALSE asks for this window's own copy of the system menu, so the added item appears in no
    // other window.
    HMENU systemMenu = GetSystemMenu(GetSafeHwnd(), FALSE);
    const std::string about = LoadResourceString(kStringAboutBox);
    if (systemMenu == nullptr || about.empty())
        return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, kIdAbout, about.c_str());
}

// Creating the keeper here only hooks the window. The stored placement is applied after the first
// paint, when the controls have already been added to m_resizer.
void CRecordListDlg::SetUpLayout()
{
    m_resizer.Create(GetSafeHwnd(), kLayoutScale);
    m_resizer.SetGripEnabled(true);
    m_resizer.Add(kIdRecordList, 0, 0, 100, 100);
    m_resizer.Add(kIdPathText, 0, 100, 100, 0);
    m_resizer.Add(kIdQuit, 100, 0, 0, 0);
    m_resizer.Add(kIdSetPath, 100, 100, 0, 0);
    m_resizer.Add(kIdSaveRecords, 100, 100, 0, 0);
    m_resizer.SetMinimumTrackingSize();
    // Hooked after the layout kit, so it sees every message of the window first.
    CPlacementKeeper::Create(GetSafeHwnd(), kPlacementEntry, kPlacementSection);
    BuildContextMenu(kMenuTitle);
}

void CRecordListDlg::BuildContextMenu(const std::string& title)
{
    m_contextMenu.SetTitle(title);
    m_contextMenu.m_crBandRight = RGB(kMenuBandRight.red, kMenuBandRight.green, kMenuBandRight.blue);
    for (const MenuEntry& entry : kContextMenuEntries) {
        // Command 0 marks a separator in the entry table.
        if (entry.command == 0)
            m_contextMenu.AppendSeparator();
        else
            m_contextMenu.AppendCommand(entry.command, entry.text);
    }
    const std::string about = LoadResourceString(kStringAboutBox);
    if (!about.empty())
        m_contextMenu.AppendCommand(kIdAbout, about);
}

void CRecordListDlg::ScanRecords()
{
    // Brings m_strPath up to date with the path control, overwriting what the member held.
    UpdateData(true);
    // The window shows a records folder it cannot list as it shows a missing one: as an empty table.
    static_cast<void>(m_catalogue.ScanRecords(m_strPath));
}

void CRecordListDlg::OnSetPath()
{
    if (!CSetKSPath::AskForModFolder(m_strPath))
        return;
    // Must come before the scan: ScanRecords loads m_strPath from the control, and would put the
    // old folder back if the new one were not shown yet.
    UpdateData(false);
    ScanRecords();
}

void CRecordListDlg::OnQuit()
{
    OnOK();
}

void CRecordListDlg::OnAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

bool CRecordListDlg::OnSysCommand(UINT command)
{
    // The system uses the low four bits of a system command itself, so they are masked off before
    // comparing: 16 and 31 both become 16, while 32 stays 32. False leaves other commands to the
    // default handling.
    if ((command & kSystemCommandMask) != static_cast<UINT>(kIdAbout))
        return false;
    OnAbout();
    return true;
}

bool CRecordListDlg::OnContextMenu(HWND /*window*/, POINT screenPoint)
{
    // Asked for from the keyboard (Shift+F10, the menu key) the point is (-1, -1), the screen's corner.
    if (screenPoint.x == -1 && screenPoint.y == -1)
        screenPoint = m_listRecords.GetKeyboardMenuPoint();
    // Searching from -1 starts at row 0, so a result of 0 or more means that at least one row is
    // selected. The state is worked out afresh each time the menu opens.
    const bool hasSelection = m_listRecords.GetNextSelectedRow(-1) >= 0;
    m_contextMenu.EnableCommand(kIdCopy, hasSelection);
    m_contextMenu.EnableCommand(kIdDelete, hasSelection);
    m_contextMenu.TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, GetSafeHwnd());
    return true;
}

bool CRecordListDlg::OnPaint()
{
    // False leaves the painting of a window that is not minimised to the default handling.
    if (!IsIconic(GetSafeHwnd()))
        return false;
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as painted; without it and its matching EndPaint, WM_PAINT
    // would keep coming back.
    HDC dc = BeginPaint(GetSafeHwnd(), &paint);
    SendMessageA(GetSafeHwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client{};
    GetClientRect(GetSafeHwnd(), &client);
    // Centres the icon, with the 1 rounding an odd gap up: a client width of 37 and an icon of 32
    // give (37 - 32 + 1) / 2 = 3.
    const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hAppIcon);
    EndPaint(GetSafeHwnd(), &paint);
    return true;
}

HICON CRecordListDlg::OnQueryDragIcon()
{
    return m_hAppIcon;
}

void CRecordListDlg::OnDestroy()
{
    // A window is told of its destruction before its child windows go, so the list can still
    // report its widths.
    if (m_bCreated)
        m_listRecords.SaveColumnWidths();
}

void CRecordListDlg::OnSaveRecords()
{
    const std::string path = AskReportPath();
    if (path.empty())
        return;
    // The rows come from the list and not from the files, so the report follows what the table
    // holds at this moment.
    const SavedReport saved = SaveRecordsReport(AllRowTexts(m_listRecords), m_strPath, path);
    AfxMessageBox(saved.message, saved.written ? MessageIcon::Information : MessageIcon::Error);
}

std::string CRecordListDlg::AskReportPath() const
{
    // The chosen name in full, however long a path the system takes.
    std::vector<char> file(kLongestPath);
    // Proposes a file name. The vector starts zeroed and its last byte is not written, so the text
    // stays terminated.
    std::strncpy(file.data(), kReportFileName, file.size() - 1);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    // Owned by the main window, which it disables while it runs, so no command of the window acts under it.
    dialog.hwndOwner = GetSafeHwnd();
    dialog.lpstrFilter = kReportFilters;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = kReportExtension;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    // A false result means either cancel or an error. Only a path too long for the buffer gets a
    // message; in each case the empty text tells OnSaveRecords to write nothing.
    if (!GetSaveFileNameA(&dialog)) {
        if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
            AfxMessageBox(kPathTooLongText, MessageIcon::Error);
        return {};
    }
    return file.data();
}

void CRecordListDlg::OnCopy()
{
    const std::vector<RowTexts> rows = SelectedRowTexts(m_listRecords);
    // The shortcut can arrive with nothing selected, whatever the menu shows. Leaving here matters
    // because PutOnClipboard empties the clipboard before it fills it.
    if (rows.empty())
        return;
    PutOnClipboard(GetSafeHwnd(), ClipboardText(rows));
}

void CRecordListDlg::OnSelectAll()
{
    SelectAllRows(m_listRecords);
}

void CRecordListDlg::OnDelete()
{
    // The path control is not read first, so m_strPath is as the last exchange or folder choice
    // left it; ListedFolder comes from the catalogue.
    DeleteSelectedRecords(m_listRecords, m_catalogue.ListedFolder(), m_strPath);
}
