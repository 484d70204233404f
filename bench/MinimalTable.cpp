// The floor of start-up: the plainest Qt program that lists a records folder, reads each file's first bytes, shows
// one row of six texts per file in a QTreeView, and ends right after the table has painted them.
// Usage: zentrik_minimal_table <records folder> <rows>
#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bench/BenchModFolder.h"
#include "bench/ExitAfterTablePaint.h"

namespace {

constexpr int kColumns = 6;
constexpr int kTimeOffset = 4;

// The title split at '_' into the first five columns, the time word as milliseconds in the sixth.
QList<QStandardItem*> RowOf(const char* name, const char* bytes, long count)
{
    QList<QStandardItem*> items;
    const QString title = QString::fromLocal8Bit(name).section(QLatin1Char('.'), 0, 0);
    const QStringList parts = title.split(QLatin1Char('_'));
    for (int column = 0; column < kColumns - 1; ++column)
        items.append(new QStandardItem(column < parts.size() ? parts[column] : QStringLiteral("None")));
    std::int32_t ms = 0;
    if (count >= kTimeOffset + 4)
        std::memcpy(&ms, bytes + kTimeOffset, sizeof ms);
    items.append(new QStandardItem(QString::number(ms)));
    return items;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const bench::ExitAfterTablePaint exitAfterPaint(std::atoi(argv[2]));
    QStandardItemModel model(0, kColumns);
    bench::ListAndRead(argv[1], [&model](const char* name, const char* bytes, long count) {
        model.appendRow(RowOf(name, bytes, count));
    });
    QTreeView view;
    view.setModel(&model);
    view.resize(640, 480);
    view.show();
    return QApplication::exec();
}
