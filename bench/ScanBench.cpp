// The catalogue scan of 1024 record files into a plain in-memory table, against the floor of listing the folder and
// reading the same files.
#include <benchmark/benchmark.h>

#include "bench/BenchModFolder.h"
#include "bench/BenchRatio.h"
#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"

namespace {

constexpr double kGoal = 1.15;

const bench::BenchModFolder& ModFolder()
{
    // Made on the first call and kept until exit, so the scan and the floor read the same files.
    static const bench::BenchModFolder folder;
    return folder;
}

void BM_ScanBesideFloor(benchmark::State& state)
{
    RecordRowList rows;
    // The catalogue fills rows through the reference given here, so rows is declared first and
    // outlives it.
    RecordCatalogue catalogue(rows, [] {});
    const std::string modPath = ModFolder().path();
    const std::string folder = ModFolder().records();
    bench::RunSideBySide(
        state,
        [&] {
            benchmark::DoNotOptimize(catalogue.ScanRecords(modPath));
            benchmark::DoNotOptimize(rows.GetRowCount());
        },
        [&] {
            const int files = bench::ListAndRead(folder, [](const char* name, const char* bytes, long count) {
                benchmark::DoNotOptimize(name);
                benchmark::DoNotOptimize(bytes);
                benchmark::DoNotOptimize(count);
            });
            benchmark::DoNotOptimize(files);
        });
    // Each scan empties the table before filling it, so this count is the last scan's alone,
    // however many iterations ran. ScanRecords returns no error for a missing folder, which this
    // count catches.
    if (rows.GetRowCount() != bench::kRecordFiles)
        state.SkipWithError("the scan did not find every file");
}

BENCHMARK(BM_ScanBesideFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(argc, argv, {bench::Ratio::SideBySide("scan", "BM_ScanBesideFloor", kGoal)});
}
