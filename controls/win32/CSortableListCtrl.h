#pragma once
// The records table on the system's list view: columns from a column-definition string, rows that keep a private copy
// of their texts and the index of their record file (a ListRowData in each item's data), sorting by a click on a
// column's title, and column widths remembered in the profile.
//
// How the dialog uses it: its data exchange attaches the object to the template's list view, control 1002, with
// SubclassDlgItem; from then on the object sets the list's full-row selection and column dragging, sorts on a click
// of a column title (taken from the list's own header, so the dialog forwards nothing) and draws the header's arrow.
// The dialog then calls CreateColumns, RestoreColumnWidths, the rows' operations, and SaveColumnWidths from its
// WM_DESTROY handler. The list frees its row data when its window is destroyed, or when the object goes first.

#include <windows.h>
// windowsx.h's macro SubclassWindow would rename the method of that name wherever both are seen.
#ifdef SubclassWindow
#undef SubclassWindow
#endif

#include <memory>
#include <string>
#include <vector>

#include "controls/ListRowData.h"
#include "controls/win32/CArrowHeaderCtrl.h"

class CSortableListCtrl {
public:
    CSortableListCtrl() = default;
    ~CSortableListCtrl();
    CSortableListCtrl(const CSortableListCtrl&) = delete;
    CSortableListCtrl& operator=(const CSortableListCtrl&) = delete;

    // Attaches to the list view `list` (a report view) and its header; false, and nothing attached, when the window is
    // no list view or the object is attached already.
    bool SubclassWindow(HWND list);
    // The same for the dialog's control `controlId`.
    bool SubclassDlgItem(int controlId, HWND dialog);
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }

    // Appends the columns of a column-definition string, left-aligned, widths through ClampColumnWidth. False when the
    // list refuses a column: the columns made before it stay, and rows get a text for each column made.
    bool CreateColumns(const std::string& definitions);

    // Removes every row and its row data.
    void DeleteAllRows();
    // Appends a row of one text per column (missing texts are empty, extra ones dropped); returns its index, or -1
    // when the list refuses the row.
    int AddRow(const std::vector<std::string>& texts);
    // Appends rows with their texts and file indices, as AddRow and SetRowFileIndex would one by one, drawn once.
    void AppendRows(std::vector<ListRowData> rows);
    [[nodiscard]] int GetRowCount() const;
    // Stores the file index in the row's data; false, and nothing changed, when the row or its data does not exist.
    bool SetRowFileIndex(int row, int fileIndex);

    // The file index stored with the row; -1 when the row does not exist or its data has been freed.
    [[nodiscard]] int GetRowFileIndex(int row) const;
    // Frees the row's data, then removes it; false when the row does not exist.
    bool DeleteRow(int row);
    // Releases the row's private copy and sets its item data to 0; a row without one is left alone.
    void FreeRowData(int row);

    // The text the list shows; empty outside the table.
    [[nodiscard]] std::string GetRowText(int row, int column) const;
    // The first selected row after `after` (-1 starts at the top); -1 when there is none.
    [[nodiscard]] int GetNextSelectedRow(int after) const;
    // Selects or deselects the whole row; a row outside the table changes nothing.
    void SetRowSelected(int row, bool selected);
    // Where a menu asked for from the keyboard opens, in screen coordinates: at the focused row's text, half-way down
    // the row, kept inside the list when the row is scrolled away; the list's top left corner without a focused row.
    [[nodiscard]] POINT GetKeyboardMenuPoint() const;

    // Stores the column and direction, marks the header and sorts; a column outside the table changes nothing.
    void SortByColumn(int column, bool ascending);
    // A click on column `column`'s title: ascending at first and on another column, turned over on the same one.
    void OnColumnClick(int column);

    // Applies the stored width record ("ListCtrls", the control number in decimal), if any; an empty one or one of
    // another column count changes nothing.
    void RestoreColumnWidths();
    // Writes the width record of the header's current widths.
    void SaveColumnWidths() const;

    [[nodiscard]] const CArrowHeaderCtrl& GetHeaderCtrl() const { return m_header; }
    [[nodiscard]] int GetSortColumn() const { return m_nSortColumn; }
    [[nodiscard]] bool IsAscending() const { return m_bAscending; }
    [[nodiscard]] int GetColumnCount() const { return m_nColumnCount; }

    // The sort's comparison (LVM_SORTITEMS): two rows' item data and the list; the shared row comparison with
    // lstrcmpA for texts. A row whose data was freed reads as empty texts.
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM list);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR object);
    // A notification of the header, once the list view has handled it (and told its parent of a column click).
    void OnNotify(const NMHDR& notification);
    // True when the item was the header's to draw.
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnDestroy();
    void OnNcDestroy();

    [[nodiscard]] ListRowData* GetRowData(int row) const;
    // Puts the row at the end of the list, the data in its item data; -1 when the list refuses it.
    int InsertRow(std::unique_ptr<ListRowData> data);
    void FreeAllRowData();
    [[nodiscard]] std::string ProfileEntry() const;

    HWND m_hWnd = nullptr;
    CArrowHeaderCtrl m_header;
    int m_nColumnCount = 0;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
};
