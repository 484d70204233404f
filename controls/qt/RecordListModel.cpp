/*
 * Serves a flat table of 8-bit texts to Qt views, decoding each one to a QString whenever a view
 * asks for it. A row's texts sit in its ListRowData while it has one and in the row itself after
 * FreeRowData, so reads go through Shown() and AppendColumn resizes whichever place is in use.
 * Insertions, removals and resets run between Qt's begin and end calls, while Reorder uses the
 * layout signals and remaps the persistent indexes itself.
 */
#include "controls/qt/RecordListModel.h"

namespace {

QString FromBytes(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return FromBytes(Text(index.row(), index.column()));
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || static_cast<std::size_t>(section) >= m_titles.size())
        return {};
    if (role == Qt::DisplayRole)
        return FromBytes(m_titles[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void RecordListModel::AppendColumn(const std::string& title)
{
    const int column = static_cast<int>(m_titles.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_titles.push_back(title);
    for (Row& row : m_rows) {
        if (row.data)
            row.data->texts.resize(m_titles.size());
        else
            row.shown.resize(m_titles.size());
    }
    endInsertColumns();
}

int RecordListModel::AppendRow(const std::vector<std::string>& texts)
{
    const int row = static_cast<int>(m_rows.size());
    Row added;
    added.data = std::make_unique<ListRowData>(ListRowData{texts, 0});
    added.data->texts.resize(m_titles.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(std::move(added));
    endInsertRows();
    return row;
}

void RecordListModel::AppendRows(std::vector<ListRowData> rows)
{
    if (rows.empty())
        return;
    const int first = static_cast<int>(m_rows.size());
    // Qt wants the last row inclusive: 3 rows added to 5 are announced as 5 to 7. An empty batch
    // has to leave earlier, since its last row would come before its first.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (ListRowData& data : rows) {
        data.texts.resize(m_titles.size());
        Row added;
        added.data = std::make_unique<ListRowData>(std::move(data));
        m_rows.push_back(std::move(added));
    }
    endInsertRows();
}

bool RecordListModel::RemoveRow(int row)
{
    if (!HasRow(row))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    return true;
}

void RecordListModel::RemoveAllRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

std::string RecordListModel::Text(int row, int column) const
{
    if (!HasRow(row) || column < 0)
        return {};
    const std::vector<std::string>& shown = m_rows[static_cast<std::size_t>(row)].Shown();
    return static_cast<std::size_t>(column) < shown.size() ? shown[static_cast<std::size_t>(column)] : std::string();
}

const ListRowData* RecordListModel::RowData(int row) const
{
    return HasRow(row) ? m_rows[static_cast<std::size_t>(row)].data.get() : nullptr;
}

bool RecordListModel::SetFileIndex(int row, int fileIndex)
{
    if (!HasRow(row) || !m_rows[static_cast<std::size_t>(row)].data)
        return false;
    m_rows[static_cast<std::size_t>(row)].data->fileIndex = fileIndex;
    return true;
}

void RecordListModel::FreeRowData(int row)
{
    if (!HasRow(row))
        return;
    Row& freed = m_rows[static_cast<std::size_t>(row)];
    // The texts move out before the copy is destroyed; the visible text stays the same, so no
    // change is announced to the views.
    if (freed.data)
        freed.shown = std::move(freed.data->texts);
    freed.data.reset();
}

std::vector<const ListRowData*> RecordListModel::AllRowData() const
{
    std::vector<const ListRowData*> rows;
    rows.reserve(m_rows.size());
    // Borrowed pointers: they survive a Reorder, which moves only the owning pointers, but not the
    // row's removal or FreeRowData.
    for (const Row& row : m_rows) rows.push_back(row.data.get());
    return rows;
}

void RecordListModel::Reorder(const std::vector<int>& order)
{
    if (order.size() != m_rows.size())
        return;
    // The inverse of `order`: {2, 0, 1} gives {1, 2, 0}, so old row 0 lands in row 1. With equal
    // sizes, indices in range and no repeats, `order` is a permutation; this is checked before the
    // first signal, so a rejected order leaves rows and views alone.
    std::vector<int> newPosition(order.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int from = order[i];
        if (!HasRow(from) || newPosition[static_cast<std::size_t>(from)] != -1)
            return;
        newPosition[static_cast<std::size_t>(from)] = static_cast<int>(i);
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int from : order) sorted.push_back(std::move(m_rows[static_cast<std::size_t>(from)]));
    m_rows = std::move(sorted);

    // These indexes still carry the old row numbers, because moving the rows does not touch them;
    // newPosition turns each into its new row with the column kept.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.push_back(
            index.isValid() ? this->index(newPosition[static_cast<std::size_t>(index.row())], index.column()) : index);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
