// Sorting 1024 rows by the Map Name column as a column click does, against the floor of a std::stable_sort of the row
// indices comparing the same texts, as std::string_views, by their bytes: the plainest fast sort of a text column.
// Under the C locale it measures "sort_c"; under any other, "sort_locale", "sort_mixed" (the same column with a few
// names outside ASCII) and "sort_first": the first sort in a process, the one a user feels, each side in a process of
// its own with the list shown as the program shows it.
#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchRatio.h"
#include "bench/ProgramRun.h"
#include "controls/ListRowData.h"
#include "controls/qt/CSortableListCtrl.h"
#include "controls/qt/CollatedRowOrder.h"
#include "ui/WindowTexts.h"
#include "ui/qt/CRecordListDlg.h"

namespace {

constexpr int kRows = 1024;
constexpr int kMapNameColumn = 0;
constexpr double kGoal = 1.5;
constexpr double kMixedGoal = 2.0;
constexpr double kFirstGoal = 3.0;
// About a millisecond of sorting per turn.
constexpr int kSortsPerTurn = 10;
// Each a pair of processes.
constexpr int kFirstSortIterations = 3;
constexpr int kListId = 1002;
constexpr const char* kFirstSortFlag = "--first-sort=";
constexpr const char* kSubject = "subject";

// Map names of the kinds players collect records on: id maps, community series, mixed case and separators.
std::string MapName(std::mt19937& random)
{
    static const char* const kStems[] = {"q3dm",     "q3tourney", "q3ctf", "st",    "arena_", "cpm",   "ztn",
                                         "pro-q3dm", "hub",       "r7-",   "dfwc",  "Bug_",   "jumpy", "Strafe",
                                         "kestro_",  "ks-run",    "mw",    "Tr1ck", "speed_", "map"};
    static const char* const kTails[] = {"", "", "", "a", "b", "_v2", "-beta", "_final", "x", "_ks"};
    std::uniform_int_distribution<std::size_t> stem(0, std::size(kStems) - 1);
    std::uniform_int_distribution<std::size_t> tail(0, std::size(kTails) - 1);
    std::uniform_int_distribution<int> number(1, 40);
    return kStems[stem(random)] + std::to_string(number(random)) + kTails[tail(random)];
}

// A few names of community maps outside ASCII, in UTF-8.
const char* const kNonAsciiNames[] = {"\xC3\x89tape3",
                                      "stra\xC3\x9F"
                                      "e_run",
                                      "caf\xC3\xA9_v2", "\xC5\x9Dtrafe7"};

std::vector<ListRowData> MakeRows(bool withNonAscii)
{
    std::vector<ListRowData> rows;
    std::mt19937 random(1002);
    for (int i = 0; i < kRows; ++i)
        rows.push_back(ListRowData{{MapName(random), i % 2 ? "cpm" : "vq3", "Kestro", "None", "None", "0:59.999"}, i});
    if (withNonAscii) {
        for (std::size_t i = 0; i < std::size(kNonAsciiNames); ++i)
            rows[(i * 7919 + 13) % rows.size()].texts[kMapNameColumn] = kNonAsciiNames[i];
    }
    return rows;
}

// Rows as the list holds them: each on the heap of its own, read through pointers.
struct Table {
    explicit Table(const std::vector<ListRowData>& from)
    {
        for (const ListRowData& row : from) {
            owned.push_back(std::make_unique<ListRowData>(row));
            rows.push_back(owned.back().get());
        }
    }

    std::vector<std::unique_ptr<ListRowData>> owned;
    std::vector<const ListRowData*> rows;
};

const Table& AsciiTable()
{
    static const Table table(MakeRows(false));
    return table;
}

const Table& MixedTable()
{
    static const Table table(MakeRows(true));
    return table;
}

std::vector<int> SubjectOrder(const std::vector<const ListRowData*>& rows)
{
    return CollatedRowOrder(rows, kMapNameColumn, true);
}

std::vector<int> FloorOrder(const std::vector<const ListRowData*>& rows)
{
    std::vector<std::string_view> texts(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) texts[row] = rows[row]->texts[kMapNameColumn];
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&texts](int a, int b) {
        return texts[static_cast<std::size_t>(a)] < texts[static_cast<std::size_t>(b)];
    });
    return order;
}

void SortBesideFloor(benchmark::State& state, const Table& table)
{
    const std::vector<const ListRowData*>& rows = table.rows;
    bench::RunSideBySide(
        state,
        [&rows] {
            const std::vector<int> order = SubjectOrder(rows);
            benchmark::DoNotOptimize(order.data());
        },
        [&rows] {
            const std::vector<int> order = FloorOrder(rows);
            benchmark::DoNotOptimize(order.data());
        },
        kSortsPerTurn);
}

void BM_SortBesideFloor(benchmark::State& state)
{
    SortBesideFloor(state, AsciiTable());
}

void BM_SortMixedBesideFloor(benchmark::State& state)
{
    SortBesideFloor(state, MixedTable());
}

// The microseconds of one side's first sort, in a process of its own; negative when it failed.
double FirstSortMicroseconds(const char* side)
{
    const bench::ProgramRun run =
        bench::RunProgram({bench::Sibling("zentrik_sort_bench").string(), std::string(kFirstSortFlag) + side},
                          {"QT_QPA_PLATFORM=offscreen"});
    return run.succeeded ? std::atof(run.out.c_str()) : -1.0;
}

void BM_FirstSortBesideFloor(benchmark::State& state)
{
    double subject = 0.0;
    double floor = 0.0;
    bool subjectFirst = false;
    for (auto _ : state) {
        subjectFirst = !subjectFirst;
        const double one = FirstSortMicroseconds(subjectFirst ? kSubject : "floor");
        const double other = FirstSortMicroseconds(subjectFirst ? "floor" : kSubject);
        if (one < 0.0 || other < 0.0) {
            state.SkipWithError("a first-sort process failed");
            return;
        }
        subject += subjectFirst ? one : other;
        floor += subjectFirst ? other : one;
    }
    state.counters[bench::kSubjectCounter] = subject / static_cast<double>(state.iterations());
    state.counters[bench::kFloorCounter] = floor / static_cast<double>(state.iterations());
}

// One process's first sort: the list of the same rows shown as the program shows it, then one sort timed.
int RunFirstSort(int argc, char** argv, const std::string& side)
{
    QApplication application(argc, argv);
    CSortableListCtrl list(kListId);
    list.CreateColumns(kColumnDefinitions);
    list.AppendRows(MakeRows(false));
    list.show();
    QApplication::processEvents();
    const Table table(MakeRows(false));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<int> order = side == kSubject ? SubjectOrder(table.rows) : FloorOrder(table.rows);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(order.data());
    std::printf("%.1f\n", elapsed.count());
    return order.size() == table.rows.size() ? 0 : 1;
}

BENCHMARK(BM_SortBesideFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortMixedBesideFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstSortBesideFloor)->Iterations(kFirstSortIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], kFirstSortFlag, std::strlen(kFirstSortFlag)) == 0)
        return RunFirstSort(argc, argv, argv[1] + std::strlen(kFirstSortFlag));
    // The widget sorts inside a running application; the collation sees the same locale set-up here.
    QCoreApplication app(argc, argv);
    if (QLocale().language() == QLocale::C) {
        return bench::RunRatios(argc, argv, {bench::Ratio::SideBySide("sort_c", "BM_SortBesideFloor", kGoal)});
    }
    return bench::RunRatios(argc, argv,
                            {bench::Ratio::SideBySide("sort_locale", "BM_SortBesideFloor", kGoal),
                             bench::Ratio::SideBySide("sort_mixed", "BM_SortMixedBesideFloor", kMixedGoal),
                             bench::Ratio::SideBySide("sort_first", "BM_FirstSortBesideFloor", kFirstGoal)});
}
