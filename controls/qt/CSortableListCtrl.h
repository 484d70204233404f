#pragma once
// The records table: columns from a column-definition string, rows that keep a private copy of their texts and
// the index of their record file, sorting by column click, and column widths remembered in the profile.

#include <QTreeView>
#include <string>
#include <vector>

#include "controls/ListRowData.h"
#include "controls/qt/CArrowHeaderCtrl.h"

class RecordListModel;

class CSortableListCtrl : public QTreeView {
    Q_OBJECT

public:
    // `controlId` names the width record in the profile ("ListCtrls", the id in decimal).
    explicit CSortableListCtrl(int controlId, QWidget* parent = nullptr);
    ~CSortableListCtrl() override;

    // Appends the columns of a column-definition string, left-aligned, widths through ClampColumnWidth. Qt's column
    // insertion cannot fail, so the whole definition string is always used and the result is true.
    bool CreateColumns(const std::string& definitions);

    // Removes every row and its row data.
    void DeleteAllRows();
    // Appends a row of one text per column (missing texts are empty, extra ones dropped); returns its index.
    int AddRow(const std::vector<std::string>& texts);
    // Appends rows with their texts and file indices in one insertion, as AddRow and SetRowFileIndex would one by one.
    void AppendRows(std::vector<ListRowData> rows);
    [[nodiscard]] int GetRowCount() const;
    // Stores the file index in the row's data; false, and nothing changed, when the row does not exist.
    bool SetRowFileIndex(int row, int fileIndex);

    // The file index stored with the row; -1 when the row does not exist or its data has been freed.
    [[nodiscard]] int GetRowFileIndex(int row) const;
    // Frees the row's data, then removes it; false when the row does not exist.
    bool DeleteRow(int row);
    // Releases the row's private copy; a row without one is left alone.
    void FreeRowData(int row);

    // The shown text; empty outside the table.
    [[nodiscard]] std::string GetRowText(int row, int column) const;
    // The first selected row after `after` (-1 starts at the top); -1 when there is none.
    [[nodiscard]] int GetNextSelectedRow(int after) const;
    // Selects or deselects the whole row; a row outside the table changes nothing.
    void SetRowSelected(int row, bool selected);

    // Stores the column and direction, marks the header and sorts; a column outside the table changes nothing.
    void SortByColumn(int column, bool ascending);
    // A click on column `column`'s title: ascending at first and on another column, toggled on the same one.
    void OnColumnClick(int column);

    // Applies the stored width record, if any; an empty one or one of another column count changes nothing.
    void RestoreColumnWidths();
    // Writes the width record of the header's current widths.
    void SaveColumnWidths() const;

    [[nodiscard]] CArrowHeaderCtrl* GetHeaderCtrl() const { return m_header; }
    [[nodiscard]] int GetSortColumn() const { return m_nSortColumn; }
    [[nodiscard]] bool IsAscending() const { return m_bAscending; }
    [[nodiscard]] int GetColumnCount() const { return m_nColumnCount; }

private:
    [[nodiscard]] std::string ProfileEntry() const;

    RecordListModel* m_model;
    CArrowHeaderCtrl* m_header;
    int m_nControlId;
    int m_nColumnCount = 0;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
};
