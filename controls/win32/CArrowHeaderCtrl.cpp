/*
 * Draws the header items that the header control hands over for owner drawing, and turns its
 * column widths into a byte record and back. SetSortArrow records the column and direction and
 * sets that column's owner-draw flag; DrawItem reads the same two fields when a paint request
 * arrives, laying down the face, then the title, then the triangle on top. The window is borrowed
 * through Attach, and without one the item count is -1, which makes marking do nothing and saving
 * return an empty record.
 */
#include "controls/win32/CArrowHeaderCtrl.h"

#include <commctrl.h>
#include <vssym32.h>

#include <array>
#include <vector>

#include "controls/HeaderItemGeometry.h"
#include "controls/win32/Win32Rect.h"
#include "platform/win32/GdiObject.h"
#include "platform/win32/SavedDc.h"

namespace {

// The title comes through a 256-byte buffer, its NUL included in the limit the header is given.
constexpr int kTitleBuffer = 256;
constexpr int kTitleLimit = kTitleBuffer - 1;

// DT_NOPREFIX shows an ampersand as it is; DT_NOCLIP leaves the clipping to the region DrawItem
// sets for the item.
constexpr UINT kTitleFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP;

UINT AlignmentFlags(int format)
{
    if (format & HDF_CENTER)
        return DT_CENTER;
    if (format & HDF_RIGHT)
        return DT_RIGHT;
    return DT_LEFT;
}

// MoveToEx/LineTo leave each line's last point unpainted, as the strokes mean.
void DrawStrokes(HDC dc, const std::vector<PenStroke>& strokes, HPEN pen)
{
    // The pen this replaces is not kept here, as DrawItem's saved context brings it back.
    SelectObject(dc, pen);
    for (const PenStroke& stroke : strokes) {
        if (stroke.empty())
            continue;
        MoveToEx(dc, stroke.front().x, stroke.front().y, nullptr);
        // A stroke from (2, 5) to (6, 5) paints x 2 to 5; a stroke of a single point paints
        // nothing.
        for (std::size_t i = 1; i < stroke.size(); ++i) LineTo(dc, stroke[i].x, stroke[i].y);
    }
}

}  // namespace

// The library has to be initialised before the two lookups in it, which the order of the members
// in the class ensures; DrawFace tests both pointers for null before using either.
CArrowHeaderCtrl::CArrowHeaderCtrl(const char* themeLibrary)
    : m_themeLibrary(themeLibrary),
      m_pfnGetWindowTheme(m_themeLibrary.Find<GetWindowThemeFunction>("GetWindowTheme")),
      m_pfnDrawThemeBackground(m_themeLibrary.Find<DrawThemeBackgroundFunction>("DrawThemeBackground"))
{
}

int CArrowHeaderCtrl::GetItemCount() const
{
    return m_hWnd ? Header_GetItemCount(m_hWnd) : -1;
}

void CArrowHeaderCtrl::SetSortArrow(int column, bool ascending)
{
    if (column < 0 || column >= GetItemCount())
        return;
    m_nSortColumn = column;
    m_bAscending = ascending;
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    if (Header_GetItem(m_hWnd, column, &item)) {
        // The format is read first so that setting this flag keeps its other bits, such as the
        // alignment.
        item.fmt |= HDF_OWNERDRAW;
        Header_SetItem(m_hWnd, column, &item);
    }
    // The whole header is repainted, since the column marked before must lose its triangle as
    // well.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

bool CArrowHeaderCtrl::IsOwnerDrawn(int column) const
{
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    return m_hWnd && column >= 0 && Header_GetItem(m_hWnd, column, &item) && (item.fmt & HDF_OWNERDRAW) != 0;
}

void CArrowHeaderCtrl::DrawItem(const DRAWITEMSTRUCT& item) const
{
    const HDC dc = item.hDC;
    const Rect itemRect = FromRECT(item.rcItem);
    const int column = static_cast<int>(item.itemID);
    const bool sortColumn = column == m_nSortColumn;
    // Made before the context is saved, so that they are selected out before they are deleted.
    const GdiObject<HPEN> lightPen(sortColumn ? CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)) : nullptr);
    const GdiObject<HPEN> darkPen(sortColumn ? CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)) : nullptr);
    const SavedDc saved(dc);

    IntersectClipRect(dc, itemRect.left, itemRect.top, itemRect.right, itemRect.bottom);
    DrawFace(item);

    std::array<char, kTitleBuffer> title{};
    HDITEMA header{};
    header.mask = HDI_TEXT | HDI_FORMAT;
    header.pszText = title.data();
    header.cchTextMax = kTitleLimit;
    if (!m_hWnd || !Header_GetItem(m_hWnd, column, &header)) {
        title[0] = '\0';
        header.fmt = HDF_LEFT;
    }

    const bool pressed = item.itemState == ODS_SELECTED;
    RECT text = ToRECT(HeaderTextRect(itemRect, pressed, sortColumn));
    if (text.left < text.right)
        DrawTextA(dc, title.data(), -1, &text, kTitleFlags | AlignmentFlags(header.fmt));

    if (sortColumn && lightPen.Get() && darkPen.Get()) {
        const SortTriangle triangle = HeaderSortTriangle(itemRect, m_bAscending);
        DrawStrokes(dc, triangle.light, lightPen.Get());
        DrawStrokes(dc, triangle.dark, darkPen.Get());
    }
}

void CArrowHeaderCtrl::DrawFace(const DRAWITEMSTRUCT& item) const
{
    // The header opened its theme itself when visual styles apply to it; without one it is drawn in the classic way.
    const HTHEME theme = m_pfnGetWindowTheme && m_pfnDrawThemeBackground ? m_pfnGetWindowTheme(item.hwndItem) : nullptr;
    if (theme) {
        int state = HIS_NORMAL;
        // Pressed is tested first, so an item both pressed and under the pointer shows as pressed.
        if (item.itemState & ODS_SELECTED)
            state = HIS_PRESSED;
        else if (item.itemState & ODS_HOTLIGHT)
            state = HIS_HOT;
        if (SUCCEEDED(m_pfnDrawThemeBackground(theme, item.hDC, HP_HEADERITEM, state, &item.rcItem, nullptr)))
            return;
    }
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
}

ByteRecord CArrowHeaderCtrl::Serialize() const
{
    const int count = GetItemCount();
    if (count < 0)
        return {};
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        HDITEMA item{};
        item.mask = HDI_WIDTH;
        // An item that cannot be read still adds a 0, so that position i in the list remains
        // column i.
        widths.push_back(Header_GetItem(m_hWnd, i, &item) ? item.cxy : 0);
    }
    return EncodeColumnWidths(widths);
}

void CArrowHeaderCtrl::Serialize(const ByteRecord& record)
{
    const std::vector<int> widths = DecodeColumnWidths(record, GetItemCount());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        HDITEMA item{};
        // Only the width is in the mask, so the title, the format and the owner-draw flag stay as
        // they are.
        item.mask = HDI_WIDTH;
        item.cxy = ClampColumnWidth(widths[i]);
        Header_SetItem(m_hWnd, static_cast<int>(i), &item);
    }
}
