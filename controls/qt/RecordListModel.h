#pragma once
// The rows behind the sortable list: the texts the list shows, and per row the private ListRowData copy
// that sorting and the commands read.

#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <vector>

#include "controls/ListRowData.h"

class RecordListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Appends a left-aligned column; rows already present get an empty text in it.
    void AppendColumn(const std::string& title);

    // Appends a row of the given texts, one per column (missing ones empty, extra ones dropped), with a fresh
    // private copy whose file index is 0; returns its index.
    int AppendRow(const std::vector<std::string>& texts);
    // Appends rows in one insertion, each shown as its texts (fitted to the columns) and keeping them, with its file
    // index, as its private copy.
    void AppendRows(std::vector<ListRowData> rows);
    // False, and nothing changed, for a row that does not exist.
    bool RemoveRow(int row);
    void RemoveAllRows();

    // The shown text; empty outside the table.
    [[nodiscard]] std::string Text(int row, int column) const;
    // The row's private copy, or null when the row does not exist or its copy has been freed.
    [[nodiscard]] const ListRowData* RowData(int row) const;
    // Stores the file index in the row's private copy; false, and nothing changed, when it has none.
    bool SetFileIndex(int row, int fileIndex);
    // Releases the row's private copy; a row without one is left alone.
    void FreeRowData(int row);
    // Every row's private copy (null where freed), in row order.
    [[nodiscard]] std::vector<const ListRowData*> AllRowData() const;

    // Moves the rows so that old row order[i] becomes row i; selection and current row follow their rows.
    // An order that is not a permutation of the rows changes nothing.
    void Reorder(const std::vector<int>& order);

private:
    // While a row has its private copy, that copy's texts are the ones shown: the texts are kept once. Freeing the copy
    // moves them to `shown`.
    struct Row {
        std::unique_ptr<ListRowData> data;
        std::vector<std::string> shown;

        [[nodiscard]] const std::vector<std::string>& Shown() const { return data ? data->texts : shown; }
    };

    [[nodiscard]] bool HasRow(int row) const { return row >= 0 && static_cast<std::size_t>(row) < m_rows.size(); }

    std::vector<std::string> m_titles;
    std::vector<Row> m_rows;
};
