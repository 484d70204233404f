#pragma once
// The records list's header: marks the sort column with an engraved triangle, drawn by the header's owner drawing,
// and keeps the column widths as the profile's width record.
//
// The dialog never handles it itself: CSortableListCtrl attaches it to the list view's own header when it is attached
// to its window, and hands it the header's owner-draw requests (WM_DRAWITEM, which the header sends to the list).

#include <windows.h>
// After windows.h, whose types it uses.
#include <uxtheme.h>

#include "controls/ColumnWidthRecord.h"
#include "platform/win32/LibraryModule.h"

class CArrowHeaderCtrl {
public:
    // The library the visual styles are drawn with; another name only in tests, to draw without them.
    explicit CArrowHeaderCtrl(const char* themeLibrary = "uxtheme.dll");
    CArrowHeaderCtrl(const CArrowHeaderCtrl&) = delete;
    CArrowHeaderCtrl& operator=(const CArrowHeaderCtrl&) = delete;

    // Takes the header window over; nothing of the window changes until a column is marked.
    void Attach(HWND header) { m_hWnd = header; }
    void Detach() { m_hWnd = nullptr; }
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }

    // Marks `column` as sorted in this direction and repaints: the column becomes owner-drawn, and stays so when
    // another column is marked later. A column outside the header changes nothing.
    void SetSortArrow(int column, bool ascending);

    [[nodiscard]] int GetSortColumn() const { return m_nSortColumn; }
    [[nodiscard]] bool IsAscending() const { return m_bAscending; }
    // True for a column the header asks us to draw (HDF_OWNERDRAW).
    [[nodiscard]] bool IsOwnerDrawn(int column) const;

    // Paints one owner-drawn item into the request's device context: face, title and, for the sort column, the
    // triangle; the context is left as it came. Under visual styles the face is the header's own themed item, its
    // divider included; without them it is the button face.
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    // Storing: the width record of every item, by index; empty when the header cannot count its items.
    [[nodiscard]] ByteRecord Serialize() const;
    // Loading: applies the record's widths as DecodeColumnWidths gives them, each through ClampColumnWidth.
    void Serialize(const ByteRecord& record);

private:
    [[nodiscard]] int GetItemCount() const;
    // Paints the item's face: the theme's header item where the header is themed, else the button face.
    void DrawFace(const DRAWITEMSTRUCT& item) const;

    using GetWindowThemeFunction = HTHEME(WINAPI*)(HWND);
    using DrawThemeBackgroundFunction = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);

    LibraryModule m_themeLibrary;
    GetWindowThemeFunction m_pfnGetWindowTheme;
    DrawThemeBackgroundFunction m_pfnDrawThemeBackground;
    HWND m_hWnd = nullptr;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
};
