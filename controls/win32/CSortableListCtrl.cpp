/*
 * Keeps each row's texts and file index in a heap ListRowData whose address is the list item's
 * lParam, so the window's items own the data. InsertRow hands the pointer over, GetRowData borrows
 * it, and FreeRowData takes it back, which has to happen before an item or the window goes. A
 * window subclass carries the object's address, which lets the header's clicks and draw requests,
 * and the window's end, reach these methods. Sorting compares the private copies, not the shown
 * texts. Columns are created before rows, since m_nColumnCount decides how many texts a row keeps.
 */
#include "controls/win32/CSortableListCtrl.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

#include "controls/ColumnDefinitions.h"
#include "controls/ColumnSort.h"
#include "controls/RowComparison.h"
#include "platform/Profile.h"

namespace {

constexpr const char* kListViewClass = WC_LISTVIEWA;
constexpr DWORD kExtendedStyle = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP;
// The texts the scan gives are file names' pieces, well within this; longer ones are read in growing buffers.
constexpr int kFirstTextBuffer = 260;
// Sizes double from 260, so the last one tried is 532480; the next, 1064960, is past this limit.
constexpr int kMaxTextBuffer = 1 << 20;

// The subclass's number on the list's window; one list object per window.
constexpr UINT_PTR kSubclassId = 1;

// The class name has to match as a whole, ignoring case. A name too long for the buffer is cut to
// 31 characters and so cannot match by accident.
bool IsListView(HWND window)
{
    char name[32] = {};
    return GetClassNameA(window, name, static_cast<int>(sizeof name)) > 0 && lstrcmpiA(name, kListViewClass) == 0;
}

// The row's texts fitted to the columns: missing ones empty, extra ones dropped.
std::vector<std::string> Fitted(std::vector<std::string> texts, int columnCount)
{
    // With 3 columns, 5 texts keep their first 3 and a single text gains 2 empty ones. A negative
    // count would turn into a huge size_t, hence the floor of 0.
    texts.resize(static_cast<std::size_t>(std::max(columnCount, 0)));
    return texts;
}

// lstrcmpA on the texts, which are whole std::string values and so end in a NUL.
int CollateWithSystem(std::string_view a, std::string_view b)
{
    return lstrcmpA(a.data(), b.data());
}

const ListRowData& RowOrEmpty(LPARAM data)
{
    // Static, because the reference is returned and has to outlive the call.
    static const ListRowData kEmpty;
    const auto* row = reinterpret_cast<const ListRowData*>(data);
    return row ? *row : kEmpty;
}

}  // namespace

CSortableListCtrl::~CSortableListCtrl()
{
    // An object that goes before its window leaves the window as it found it, without rows' data.
    if (!m_hWnd)
        return;
    // Rows go first, while the items can still be read. The subclass has to go too, or the window
    // would keep calling WindowProc with the address of a dead object.
    FreeAllRowData();
    RemoveWindowSubclass(m_hWnd, WindowProc, kSubclassId);
}

bool CSortableListCtrl::SubclassWindow(HWND list)
{
    if (m_hWnd || !IsWindow(list) || !IsListView(list))
        return false;
    // The window keeps this object's address from here on, so the object must stay where it is.
    // m_hWnd is set only after this succeeds, which leaves a failed attempt unattached.
    if (!SetWindowSubclass(list, WindowProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    m_hWnd = list;
    m_header.Attach(ListView_GetHeader(list));
    // A mask of 0 makes the call replace the whole extended style, so extended styles set earlier
    // on the list do not survive.
    ListView_SetExtendedListViewStyleEx(list, 0, kExtendedStyle);
    return true;
}

bool CSortableListCtrl::SubclassDlgItem(int controlId, HWND dialog)
{
    return SubclassWindow(GetDlgItem(dialog, controlId));
}

LRESULT CALLBACK CSortableListCtrl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR object)
{
    auto* list = reinterpret_cast<CSortableListCtrl*>(object);
    switch (message) {
        case WM_NOTIFY: {
            // The header is a child of the list view, so its notifications arrive here and not at
            // the dialog. The list view's own answer is kept and returned, since the header acts
            // on it for some notifications.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            list->OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
            return result;
        }
        case WM_DRAWITEM:
            if (list->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
                return TRUE;
            break;
        // Row data is freed here because the items still exist; by WM_NCDESTROY they can no longer
        // be asked for their data. The dialog gets its own WM_DESTROY before its children do, so
        // it can still save the widths.
        case WM_DESTROY:
            list->OnDestroy();
            break;
        case WM_NCDESTROY:
            list->OnNcDestroy();
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void CSortableListCtrl::OnNotify(const NMHDR& notification)
{
    if (notification.hwndFrom != m_header.GetSafeHwnd())
        return;
    // The list view's header speaks Unicode or ANSI as it was made; both give the clicked item the same way.
    if (notification.code == HDN_ITEMCLICKA || notification.code == HDN_ITEMCLICKW)
        OnColumnClick(reinterpret_cast<const NMHEADERA*>(&notification)->iItem);
}

bool CSortableListCtrl::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != ODT_HEADER || item.hwndItem != m_header.GetSafeHwnd())
        return false;
    m_header.DrawItem(item);
    return true;
}

void CSortableListCtrl::OnDestroy()
{
    FreeAllRowData();
}

void CSortableListCtrl::OnNcDestroy()
{
    RemoveWindowSubclass(m_hWnd, WindowProc, kSubclassId);
    m_header.Detach();
    // With no handle left, the destructor does nothing and the other methods see an unattached
    // list.
    m_hWnd = nullptr;
}

bool CSortableListCtrl::CreateColumns(const std::string& definitions)
{
    for (ColumnDefinition& column : ParseColumnDefinitions(definitions)) {
        LVCOLUMNA item{};
        item.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
        item.fmt = LVCFMT_LEFT;
        item.cx = ClampColumnWidth(column.width);
        item.pszText = column.title.data();
        // m_nColumnCount is both the next free index and the count, and grows only after a
        // success, so a second call continues after the existing columns.
        if (!m_hWnd || ListView_InsertColumn(m_hWnd, m_nColumnCount, &item) == -1)
            return false;
        ++m_nColumnCount;
    }
    return true;
}

int CSortableListCtrl::GetRowCount() const
{
    return m_hWnd ? ListView_GetItemCount(m_hWnd) : 0;
}

ListRowData* CSortableListCtrl::GetRowData(int row) const
{
    // GetRowCount is 0 without a window, so this range check also keeps a null handle out of the
    // messages. The returned pointer still belongs to the item.
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    return ListView_GetItem(m_hWnd, &item) ? reinterpret_cast<ListRowData*>(item.lParam) : nullptr;
}

int CSortableListCtrl::InsertRow(std::unique_ptr<ListRowData> data)
{
    if (!m_hWnd)
        return -1;
    std::vector<std::string>& texts = data->texts;
    char empty[] = "";
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = GetRowCount();
    // A list without columns gives a row without texts, where front() would be undefined. Column 0
    // is the item's own text; the loop below fills the subitems from 1 on.
    item.pszText = texts.empty() ? empty : texts.front().data();
    item.lParam = reinterpret_cast<LPARAM>(data.get());
    const int row = ListView_InsertItem(m_hWnd, &item);
    // On this path the unique_ptr still owns the data and frees it.
    if (row == -1)
        return -1;
    for (std::size_t column = 1; column < texts.size(); ++column)
        ListView_SetItemText(m_hWnd, row, static_cast<int>(column), texts[column].data());
    // The list owns it from here, through the item's data.
    static_cast<void>(data.release());
    return row;
}

int CSortableListCtrl::AddRow(const std::vector<std::string>& texts)
{
    return InsertRow(std::make_unique<ListRowData>(ListRowData{Fitted(texts, m_nColumnCount), 0}));
}

void CSortableListCtrl::AppendRows(std::vector<ListRowData> rows)
{
    if (!m_hWnd || rows.empty())
        return;
    SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
    // Only reserves room: with 10 rows present and 5 to come it announces 15, and the items are
    // still inserted one by one.
    ListView_SetItemCount(m_hWnd, GetRowCount() + static_cast<int>(rows.size()));
    for (ListRowData& row : rows) {
        row.texts = Fitted(std::move(row.texts), m_nColumnCount);
        InsertRow(std::make_unique<ListRowData>(std::move(row)));
    }
    SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint what changed meanwhile, so the whole list is
    // invalidated.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

bool CSortableListCtrl::SetRowFileIndex(int row, int fileIndex)
{
    ListRowData* data = GetRowData(row);
    if (!data)
        return false;
    data->fileIndex = fileIndex;
    return true;
}

int CSortableListCtrl::GetRowFileIndex(int row) const
{
    const ListRowData* data = GetRowData(row);
    return data ? data->fileIndex : -1;
}

void CSortableListCtrl::FreeRowData(int row)
{
    // Takes ownership back from the item. The delete happens at the end of the scope, after the
    // item data is set to 0, so a second call for the same row finds null and returns.
    const std::unique_ptr<ListRowData> data(GetRowData(row));
    if (!data)
        return;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    item.lParam = 0;
    ListView_SetItem(m_hWnd, &item);
}

void CSortableListCtrl::FreeAllRowData()
{
    // Freeing removes no item, so the count and the indices stay put during the loop.
    for (int row = 0; row < GetRowCount(); ++row) FreeRowData(row);
}

bool CSortableListCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    // The data has to go first: once row 3 is deleted, index 3 names the former row 4 and the
    // pointer is out of reach.
    FreeRowData(row);
    return ListView_DeleteItem(m_hWnd, row) != FALSE;
}

void CSortableListCtrl::DeleteAllRows()
{
    if (!m_hWnd)
        return;
    FreeAllRowData();
    ListView_DeleteAllItems(m_hWnd);
}

std::string CSortableListCtrl::GetRowText(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= m_nColumnCount)
        return {};
    for (int size = kFirstTextBuffer; size <= kMaxTextBuffer; size *= 2) {
        std::string text(static_cast<std::size_t>(size), '\0');
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = size;
        // The message is sent directly because the ListView_GetItemText macro drops the returned
        // length. In the first buffer of 260, lengths up to 258 are accepted; 259 leads to a
        // second read with 520. The row travels in wParam, so iItem stays unset.
        const auto length = static_cast<int>(
            SendMessageA(m_hWnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        // A text that fills the buffer may have been cut: read it again in a larger one.
        if (length < size - 1) {
            text.resize(static_cast<std::size_t>(std::max(length, 0)));
            return text;
        }
    }
    return {};
}

int CSortableListCtrl::GetNextSelectedRow(int after) const
{
    if (!m_hWnd)
        return -1;
    // Passing each result back as `after` walks the selection; anything below -1 starts at the top
    // as well.
    return ListView_GetNextItem(m_hWnd, std::max(after, -1), LVNI_SELECTED);
}

POINT CSortableListCtrl::GetKeyboardMenuPoint() const
{
    POINT point{0, 0};
    if (!m_hWnd)
        return point;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const int focused = ListView_GetNextItem(m_hWnd, -1, LVNI_FOCUSED);
    RECT row{};
    if (focused >= 0 && ListView_GetItemRect(m_hWnd, focused, &row, LVIR_LABEL)) {
        // In a client area 300 wide and 200 high, a label starting at -40 gives x 0, and a row
        // from 380 to 396 has its middle at 388 and gives y 199. The inner max keeps the upper
        // bound from falling below 0 in an empty client area, where std::clamp would be undefined.
        point.x = std::clamp(static_cast<int>(row.left), 0, std::max(0, static_cast<int>(client.right) - 1));
        point.y =
            std::clamp(static_cast<int>(row.top + row.bottom) / 2, 0, std::max(0, static_cast<int>(client.bottom) - 1));
    }
    ClientToScreen(m_hWnd, &point);
    return point;
}

void CSortableListCtrl::SetRowSelected(int row, bool selected)
{
    if (row < 0 || row >= GetRowCount())
        return;
    ListView_SetItemState(m_hWnd, row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void CSortableListCtrl::SortByColumn(int column, bool ascending)
{
    if (!m_hWnd || column < 0 || column >= m_nColumnCount)
        return;
    // Column and direction are stored before the sort because CompareRows reads them from this
    // object during it. The list passes the items' lParam values to the comparison, not row
    // indices, and each item keeps its data when it moves.
    m_nSortColumn = column;
    m_bAscending = ascending;
    m_header.SetSortArrow(column, ascending);
    ListView_SortItems(m_hWnd, CompareRows, reinterpret_cast<LPARAM>(this));
}

void CSortableListCtrl::OnColumnClick(int column)
{
    // The new direction is worked out from the old sort state before SortByColumn overwrites it.
    // The initial sort column of -1 equals no real column. The number is the header item's index,
    // which dragging columns does not change.
    SortByColumn(column, ClickSortsAscending(column, m_nSortColumn, m_bAscending));
}

int CALLBACK CSortableListCtrl::CompareRows(LPARAM first, LPARAM second, LPARAM list)
{
    const auto* self = reinterpret_cast<const CSortableListCtrl*>(list);
    return ::CompareRows(RowOrEmpty(first), RowOrEmpty(second), self->m_nSortColumn, self->m_bAscending,
                         CollateTexts(CollateWithSystem));
}

std::string CSortableListCtrl::ProfileEntry() const
{
    // Control 1002 gives "1002". Lists with the same control number therefore share one entry, and
    // callers check m_hWnd first.
    return std::to_string(GetDlgCtrlID(m_hWnd));
}

void CSortableListCtrl::RestoreColumnWidths()
{
    if (!m_hWnd)
        return;
    const std::optional<ByteRecord> record = Profile::GetBinary(kWidthSection, ProfileEntry().c_str());
    if (!record || record->empty())
        return;
    m_header.Serialize(*record);
    InvalidateRect(m_header.GetSafeHwnd(), nullptr, TRUE);
}

void CSortableListCtrl::SaveColumnWidths() const
{
    if (!m_hWnd)
        return;
    Profile::WriteBinary(kWidthSection, ProfileEntry().c_str(), m_header.Serialize());
}
