// Sorting 1024 rows by the Map Name column as a column click does, against the floor of a stable sort of
// the same texts by plain byte comparison. Run under the C locale it measures "sort_c", under any other
// "sort_locale".
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "controls/ListRowData.h"
#include "controls/qt/CollatedRowOrder.h"

namespace {

constexpr int kRows = 1024;
constexpr int kMapNameColumn = 0;
constexpr double kGoal = 2.0;
// About a millisecond of sorting per turn.
constexpr int kSortsPerTurn = 10;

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

struct Table {
    std::vector<std::unique_ptr<ListRowData>> owned;
    std::vector<const ListRowData*> rows;
};

const Table& Rows()
{
    static const Table table = [] {
        Table t;
        std::mt19937 random(1002);
        for (int i = 0; i < kRows; ++i) {
            t.owned.push_back(std::make_unique<ListRowData>(
                ListRowData{{MapName(random), i % 2 ? "cpm" : "vq3", "Kestro Speed", "None", "None", "0:59.999"}, i}));
            t.rows.push_back(t.owned.back().get());
        }
        return t;
    }();
    return table;
}

void BM_SortByMapNameBesideFloor(benchmark::State& state)
{
    const std::vector<const ListRowData*>& rows = Rows().rows;
    bench::RunSideBySide(
        state,
        [&rows] {
            std::vector<int> order = CollatedRowOrder(rows, kMapNameColumn, true);
            benchmark::DoNotOptimize(order.data());
        },
        [&rows] {
            std::vector<int> order(rows.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
                return rows[static_cast<std::size_t>(a)]->texts[kMapNameColumn] <
                       rows[static_cast<std::size_t>(b)]->texts[kMapNameColumn];
            });
            benchmark::DoNotOptimize(order.data());
        },
        kSortsPerTurn);
}

BENCHMARK(BM_SortByMapNameBesideFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The widget sorts inside a running application; the collation sees the same locale set-up here.
    QCoreApplication app(argc, argv);
    const char* name = QLocale().language() == QLocale::C ? "sort_c" : "sort_locale";
    return bench::RunRatios(argc, argv, {bench::Ratio::SideBySide(name, "BM_SortByMapNameBesideFloor", kGoal)});
}
