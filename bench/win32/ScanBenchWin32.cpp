// The catalogue scan of 1024 record files on Windows, against the floor of the plainest Win32 scan of the same files
// (FindFirstFileA and FindNextFileA, CreateFileA, ReadFile of 1024 bytes, CloseHandle), the two taking turns within
// each round so that both meet the same moments of a busy machine. Prints "RATIO scan_win64 <median> (goal <= 1.20)"
// and fails when the median of the rounds' ratios misses the goal; with --report-only it only prints.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRecordFolder.h"
#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"

namespace {

constexpr double kGoal = 1.2;
constexpr int kRounds = 7;
constexpr int kTurnsPerRound = 10;
// A run that only checks the program works.
constexpr int kQuickRounds = 1;
constexpr int kQuickTurns = 2;

double Seconds()
{
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <class Work>
double SecondsOf(Work& work)
{
    const double start = Seconds();
    work();
    return Seconds() - start;
}

// Lists `records` (a folder path ending in a backslash) for *.rec and reads the first 1024 bytes of each; the number
// of files read.
int ListAndRead(const std::string& records)
{
    std::array<char, 1024> buffer{};
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((records + "*.rec").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int files = 0;
    do {
        const HANDLE file = CreateFileA((records + found.cFileName).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD count = 0;
        if (file != INVALID_HANDLE_VALUE) {
            ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr);
            CloseHandle(file);
            ++files;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool reportOnly = argc > 1 && std::strcmp(argv[1], "--report-only") == 0;
    const bench::BenchModFolder folder;
    const std::string modPath = folder.path();
    const std::string records = RecordCatalogue::RecordsFolder(modPath);
    RecordRowList rows;
    RecordCatalogue catalogue(rows, [] {});
    int floorFiles = 0;
    auto scan = [&] { static_cast<void>(catalogue.ScanRecords(modPath)); };
    auto floor = [&] { floorFiles = ListAndRead(records); };
    // Once each before timing, so that neither meets a cold folder.
    scan();
    floor();

    const int rounds = reportOnly ? kQuickRounds : kRounds;
    const int turns = reportOnly ? kQuickTurns : kTurnsPerRound;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double scanSeconds = 0.0;
        double floorSeconds = 0.0;
        for (int turn = 0; turn < turns; ++turn) {
            if (turn % 2 == 0) {
                scanSeconds += SecondsOf(scan);
                floorSeconds += SecondsOf(floor);
            } else {
                floorSeconds += SecondsOf(floor);
                scanSeconds += SecondsOf(scan);
            }
        }
        std::printf("round %d: scan %.3f ms, floor %.3f ms\n", round + 1, 1e3 * scanSeconds / turns,
                    1e3 * floorSeconds / turns);
        if (floorSeconds > 0.0)
            ratios.push_back(scanSeconds / floorSeconds);
    }
    if (rows.GetRowCount() != bench::kRecordFiles || floorFiles != bench::kRecordFiles || ratios.empty()) {
        std::printf("RATIO scan_win64 not measured (%d rows, %d files)\n", rows.GetRowCount(), floorFiles);
        return 1;
    }
    const double ratio = Median(ratios);
    std::printf("RATIO scan_win64 %.2f (goal <= %.2f)\n", ratio, kGoal);
    return ratio > kGoal && !reportOnly ? 1 : 0;
}
