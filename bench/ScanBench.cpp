// The catalogue scan of 1024 record files against the floor of listing the folder and reading the same files.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchRatio.h"
#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "support/ModFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 1024;
constexpr double kRatioLimit = 1.5;
fs::path g_modFolder;

// Names of every form: short, Pennantrun and Stuntplay, both physics.
std::string RecordName(int i)
{
    const char* physics = i % 2 ? "cpm" : "vq3";
    const std::string map = "map" + std::to_string(i);
    switch (i % 4) {
        case 0:
            return map + "_ks_" + physics + ".rec";
        case 1:
            return map + "_pr_" + physics + "_" + std::to_string(i % 8) + ".rec";
        case 2:
            return map + "_route" + std::to_string(i % 5) + "_sp_" + physics + "_" + std::to_string(i % 8) + ".rec";
        default:
            return map + "_mks_" + physics + ".rec";
    }
}

void MakeModFolder()
{
    g_modFolder = fs::temp_directory_path() / ("zentrik-scan-bench-" + std::to_string(::getpid()));
    const fs::path records = g_modFolder / "system" / "records";
    fs::create_directories(records);
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(records / RecordName(i), std::ios::binary)
            << testing_support::RecordBlock(i * 997) << std::string(60, 'x');
}

void BM_Floor_ListAndRead(benchmark::State& state)
{
    const std::string folder = (g_modFolder / "system" / "records").string();
    std::array<unsigned char, 1024> buffer{};
    for (auto _ : state) {
        DIR* dir = opendir(folder.c_str());
        int files = 0;
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const int fd = open((folder + "/" + entry->d_name).c_str(), O_RDONLY);
            benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
            close(fd);
            ++files;
        }
        closedir(dir);
        benchmark::DoNotOptimize(files);
    }
}

void BM_Scan(benchmark::State& state)
{
    RecordRowList rows;
    RecordCatalogue catalogue(rows, [] {});
    const std::string modPath = g_modFolder.string();
    for (auto _ : state) {
        catalogue.ScanRecords(modPath);
        benchmark::DoNotOptimize(rows.GetRowCount());
    }
    if (rows.GetRowCount() != kFiles)
        state.SkipWithError("the scan did not find every file");
}

BENCHMARK(BM_Floor_ListAndRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    MakeModFolder();
    const int result = bench::RunAndCompare(argc, argv, "BM_Scan", "BM_Floor_ListAndRead", kRatioLimit);
    fs::remove_all(g_modFolder);
    return result;
}
