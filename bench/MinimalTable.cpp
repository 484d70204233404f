// The floor of start-up: the plainest Qt program that shows the same rows, a bare QApplication with a minimal table
// model of its own over the records folder's rows, in a tree view whose viewport has the program's size, ending
// right after the table has painted them.
// Usage: zentrik_minimal_table <records folder> <rows> <viewport width> <viewport height> [--print-sizes]
#include <QAbstractTableModel>
#include <QApplication>
#include <QTreeView>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/BenchModFolder.h"
#include "bench/ExitAfterTablePaint.h"

namespace {

constexpr int kColumns = 6;
constexpr int kTimeOffset = 4;

using Row = std::array<QString, kColumns>;

// The title split at '_' into the first five columns, the time word as milliseconds in the sixth.
Row RowOf(const char* name, const char* bytes, long count)
{
    Row row;
    const QString title = QString::fromLocal8Bit(name).section(QLatin1Char('.'), 0, 0);
    const QStringList parts = title.split(QLatin1Char('_'));
    for (int column = 0; column < kColumns - 1; ++column)
        row[static_cast<std::size_t>(column)] = column < parts.size() ? parts[column] : QStringLiteral("None");
    std::int32_t ms = 0;
    if (count >= kTimeOffset + 4)
        std::memcpy(&ms, bytes + kTimeOffset, sizeof ms);
    row[kColumns - 1] = QString::number(ms);
    return row;
}

class MinimalModel : public QAbstractTableModel {
public:
    explicit MinimalModel(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }

private:
    std::vector<Row> m_rows;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 5)
        return 2;
    const bench::ExitAfterTablePaint exitAfterPaint(std::atoi(argv[2]),
                                                    argc > 5 && std::strcmp(argv[5], "--print-sizes") == 0);
    std::vector<Row> rows;
    bench::ListAndRead(argv[1], [&rows](const char* name, const char* bytes, long count) {
        rows.push_back(RowOf(name, bytes, count));
    });
    MinimalModel model(std::move(rows));
    QTreeView view;
    view.setModel(&model);
    view.show();
    // Laid out on showing, painted later: the view grows or shrinks by what its viewport lacks or has over the size
    // given.
    const QSize viewport(std::atoi(argv[3]), std::atoi(argv[4]));
    view.resize(view.size() + viewport - view.viewport()->size());
    return QApplication::exec();
}
