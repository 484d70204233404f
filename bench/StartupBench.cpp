// Start-up of the real program, from process start until its records table has painted 1024 rows (offscreen),
// against a minimal Qt program that scans the same folder into a QTreeView and paints it; the two alternate in one
// run. Also compares their peak resident memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchModFolder.h"
#include "bench/BenchRatio.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kTimeGoal = 1.2;
constexpr double kMemoryGoal = 1.1;
constexpr int kIterations = 3;

// The mod folder, and a private profile folder whose profile for the probe names it.
struct Setup {
    bench::BenchModFolder mod;
    testing_support::ModFolder profile;

    Setup()
    {
        const fs::path folder = fs::path(profile.path()) / "Tor`Vel";
        fs::create_directories(folder);
        std::ofstream(folder / "zentrik_startup_probe.conf") << "[Config]\nKestroPath=" << mod.path() << "\n";
    }
};

const Setup& TheSetup()
{
    static const Setup setup;
    return setup;
}

fs::path Sibling(const char* program)
{
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

// Runs a program to its end; gives its wall time in seconds and its peak resident memory in kilobytes, or a
// negative time when it failed.
std::pair<double, long> RunProgram(const std::vector<std::string>& args, const std::string& configHome)
{
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + configHome};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            environment.push_back(entry);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return {-1.0, 0};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1.0, 0};
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), usage.ru_maxrss};
}

void Measure(benchmark::State& state, const std::vector<std::string>& args)
{
    const std::string configHome = TheSetup().profile.path();
    long peak = 0;
    for (auto _ : state) {
        const auto [seconds, kilobytes] = RunProgram(args, configHome);
        if (seconds < 0.0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, kilobytes);
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
}

void BM_Floor_MinimalTable(benchmark::State& state)
{
    Measure(state,
            {Sibling("zentrik_minimal_table").string(), TheSetup().mod.records(), std::to_string(bench::kRecordFiles)});
}

void BM_Startup(benchmark::State& state)
{
    Measure(state, {Sibling("zentrik_startup_probe").string(), std::to_string(bench::kRecordFiles)});
}

BENCHMARK(BM_Floor_MinimalTable)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(argc, argv,
                            {{"startup", "BM_Startup", "BM_Floor_MinimalTable", kTimeGoal, "real"},
                             {"memory", "BM_Startup", "BM_Floor_MinimalTable", kMemoryGoal, "peak_kb"}});
}
