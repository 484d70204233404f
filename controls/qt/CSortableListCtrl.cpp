/*
 * Ties a row model, an arrow header and the profile together into a sortable table. Row calls pass
 * through to the model, whose row data holds the texts and file index that sorting reads. A header
 * click goes through OnColumnClick to SortByColumn, which updates the sort state, marks the header
 * and reorders the model. Columns have to be created before widths are restored, because the
 * header decodes a record against its current section count.
 */
#include "controls/qt/CSortableListCtrl.h"

#include <algorithm>

#include "controls/ColumnDefinitions.h"
#include "controls/ColumnSort.h"
#include "controls/ColumnWidthRecord.h"
#include "controls/RowComparison.h"
#include "controls/qt/CollatedRowOrder.h"
#include "controls/qt/RecordListModel.h"
#include "platform/Profile.h"

CSortableListCtrl::CSortableListCtrl(int controlId, QWidget* parent)
    : QTreeView(parent),
      m_model(new RecordListModel(this)),
      m_header(new CArrowHeaderCtrl(this)),
      m_nControlId(controlId)
{
    setHeader(m_header);
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off, so a click sorts solely through OnColumnClick.
    setSortingEnabled(false);
    // A QHeaderView emits sectionClicked only while its sections are clickable.
    m_header->setSectionsClickable(true);
    m_header->setSectionsMovable(true);
    // A stretched last section would take its width from the window, and that width would then be
    // saved in place of the column's own.
    m_header->setStretchLastSection(false);
    // The width record may hold any width; the platform's header keeps what it is given.
    m_header->setMinimumSectionSize(0);
    m_header->setSortIndicatorShown(false);
    connect(m_header, &QHeaderView::sectionClicked, this, &CSortableListCtrl::OnColumnClick);
}

CSortableListCtrl::~CSortableListCtrl()
{
    // The model is a child object, destroyed later by the QObject base, so it can still be called
    // here.
    for (int row = 0; row < GetRowCount(); ++row) FreeRowData(row);
}

bool CSortableListCtrl::CreateColumns(const std::string& definitions)
{
    for (const ColumnDefinition& column : ParseColumnDefinitions(definitions)) {
        // Counts on across calls, so a second definition string adds its columns after the
        // existing ones.
        const int index = m_nColumnCount++;
        // The column must be in the model first, since this is what gives the header the section
        // resized next.
        m_model->AppendColumn(column.title);
        m_header->resizeSection(index, ClampColumnWidth(column.width));
    }
    return true;
}

void CSortableListCtrl::DeleteAllRows()
{
    // Row data is released while the indices still match; after the removal there would be no rows
    // left to name.
    for (int row = 0; row < GetRowCount(); ++row) FreeRowData(row);
    m_model->RemoveAllRows();
}

int CSortableListCtrl::AddRow(const std::vector<std::string>& texts)
{
    return m_model->AppendRow(texts);
}

void CSortableListCtrl::AppendRows(std::vector<ListRowData> rows)
{
    m_model->AppendRows(std::move(rows));
}

int CSortableListCtrl::GetRowCount() const
{
    return m_model->rowCount();
}

bool CSortableListCtrl::SetRowFileIndex(int row, int fileIndex)
{
    return m_model->SetFileIndex(row, fileIndex);
}

int CSortableListCtrl::GetRowFileIndex(int row) const
{
    const ListRowData* rowData = m_model->RowData(row);
    return rowData ? rowData->fileIndex : -1;
}

bool CSortableListCtrl::DeleteRow(int row)
{
    // Has to come before the removal, after which the same index would mean the following row.
    FreeRowData(row);
    return m_model->RemoveRow(row);
}

void CSortableListCtrl::FreeRowData(int row)
{
    m_model->FreeRowData(row);
}

std::string CSortableListCtrl::GetRowText(int row, int column) const
{
    return m_model->Text(row, column);
}

int CSortableListCtrl::GetNextSelectedRow(int after) const
{
    const QItemSelectionModel* selection = selectionModel();
    // Any `after` below 0 starts at row 0. To walk the selection, pass the last result back in
    // until -1 comes.
    for (int row = std::max(after + 1, 0); row < GetRowCount(); ++row) {
        // Column 0 can stand for the whole row, as selection works by rows.
        if (selection->isSelected(m_model->index(row, 0)))
            return row;
    }
    return -1;
}

void CSortableListCtrl::SetRowSelected(int row, bool selected)
{
    if (row < 0 || row >= GetRowCount())
        return;
    // The Rows flag extends the command from the one index given to every column of its row.
    const auto command =
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    selectionModel()->select(m_model->index(row, 0), command);
}

void CSortableListCtrl::SortByColumn(int column, bool ascending)
{
    // Checked before anything is stored, so the members, the header's mark and the row order stay
    // in step.
    if (column < 0 || column >= m_nColumnCount)
        return;
    m_nSortColumn = column;
    m_bAscending = ascending;
    m_header->SetSortArrow(column, ascending);
    // The order is worked out anew from the rows as they now stand; rows added later stay unsorted
    // until the next call.
    m_model->Reorder(CollatedRowOrder(m_model->AllRowData(), column, ascending));
}

void CSortableListCtrl::OnColumnClick(int column)
{
    // The old column and direction are read here, before SortByColumn overwrites them, to tell a
    // repeated click from a click on another column.
    SortByColumn(column, ClickSortsAscending(column, m_nSortColumn, m_bAscending));
}

std::string CSortableListCtrl::ProfileEntry() const
{
    return std::to_string(m_nControlId);
}

void CSortableListCtrl::RestoreColumnWidths()
{
    const std::optional<ByteRecord> record = Profile::GetBinary(kWidthSection, ProfileEntry().c_str());
    // No record is normal before the first save, and the widths from CreateColumns then remain.
    if (!record || record->empty())
        return;
    m_header->Serialize(*record);
    m_header->viewport()->update();
}

void CSortableListCtrl::SaveColumnWidths() const
{
    // Must use the same section and entry as RestoreColumnWidths, or the saved widths would not be
    // found again.
    Profile::WriteBinary(kWidthSection, ProfileEntry().c_str(), m_header->Serialize());
}
