// The catalogue scan of 1024 record files into the real records table, as the main dialog fills it, against the
// floor of listing and reading the same files and appending their rows to a plain QStandardItemModel in one batch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include "bench/BenchModFolder.h"
#include "bench/BenchRatio.h"
#include "catalogue/RecordCatalogue.h"
#include "controls/qt/CSortableListCtrl.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/RecordListTable.h"
#include "ui/WindowTexts.h"

namespace {

constexpr double kGoal = 1.2;
constexpr int kColumns = 6;
constexpr int kListId = 1002;

const bench::BenchModFolder& ModFolder()
{
    static const bench::BenchModFolder folder;
    return folder;
}

// Lists and reads the folder, then appends a row per file to the model in one batch.
void FillPlainModel(const std::string& folder, QStandardItemModel& model)
{
    model.setRowCount(0);
    std::vector<QString> names;
    bench::ListAndRead(folder, [&names](const char* name, const char* bytes, long count) {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(count);
        names.push_back(QString::fromLocal8Bit(name));
    });
    const int rows = static_cast<int>(names.size());
    model.insertRows(0, rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            model.setItem(row, column, new QStandardItem(names[static_cast<std::size_t>(row)]));
    }
    benchmark::DoNotOptimize(model.rowCount());
}

void BM_ScanIntoRecordsTableBesideFloor(benchmark::State& state)
{
    CSortableListCtrl list(kListId);
    list.CreateColumns(kColumnDefinitions);
    RecordListTable table(list);
    RecordCatalogue catalogue(table, [] {});
    const std::string modPath = ModFolder().path();

    QTreeView view;
    QStandardItemModel model(0, kColumns);
    view.setModel(&model);
    const std::string folder = ModFolder().records();

    bench::RunSideBySide(
        state,
        [&] {
            benchmark::DoNotOptimize(catalogue.ScanRecords(modPath));
            benchmark::DoNotOptimize(list.GetRowCount());
        },
        [&] { FillPlainModel(folder, model); });
    if (list.GetRowCount() != bench::kRecordFiles || model.rowCount() != bench::kRecordFiles)
        state.SkipWithError("a scan did not find every file");
}

BENCHMARK(BM_ScanIntoRecordsTableBesideFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunRatios(argc, argv,
                            {bench::Ratio::SideBySide("scan_window", "BM_ScanIntoRecordsTableBesideFloor", kGoal)});
}
