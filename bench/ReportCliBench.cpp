// `zentrik --report -` on a mod folder of 1024 record files, from process start to exit, against the floor of a plain
// C++ program linked against the same libraries that lists and reads the same folder and writes the same report text
// with one write. The two alternate, whole processes, each writing to a pipe this benchmark reads; compares their
// wall time and their peak resident memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchModFolder.h"
#include "bench/BenchRatio.h"
#include "bench/ProgramRun.h"

namespace {

constexpr double kTimeGoal = 1.1;
constexpr double kMemoryGoal = 1.1;
constexpr int kIterations = 10;

// The mod folder, an empty profile folder, and the report text zentrik writes for the folder, for the floor to write.
struct Setup {
    bench::BenchModFolder mod;
    testing_support::ModFolder profile;
    std::string reportFile = profile.path() + "/report.txt";
    bool reportWritten = false;

    Setup()
    {
        const bench::ProgramRun run = bench::RunProgram(Subject(), Environment());
        std::ofstream(reportFile, std::ios::binary) << run.out;
        reportWritten = run.succeeded && !run.out.empty();
    }

    [[nodiscard]] std::vector<std::string> Subject() const
    {
        return {ZENTRIK_PROGRAM, "--mod-folder", mod.path(), "--report", "-"};
    }
    [[nodiscard]] std::vector<std::string> Floor() const
    {
        return {bench::Sibling("zentrik_report_floor").string(), mod.records(), reportFile};
    }
    [[nodiscard]] std::vector<std::string> Environment() const { return {"XDG_CONFIG_HOME=" + profile.path()}; }
};

const Setup& TheSetup()
{
    static const Setup setup;
    return setup;
}

void BM_ReportCliBesideFloor(benchmark::State& state)
{
    const Setup& setup = TheSetup();
    if (!setup.reportWritten) {
        state.SkipWithError("zentrik wrote no report");
        return;
    }
    const auto last = bench::RunProgramsSideBySide(state, setup.Subject(), setup.Floor(), setup.Environment());
    if (last && (*last)[0].out.size() != (*last)[1].out.size())
        state.SkipWithError("the floor's report is not zentrik's");
}

BENCHMARK(BM_ReportCliBesideFloor)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(
        argc, argv,
        bench::ProgramRatios("BM_ReportCliBesideFloor", "report_cli", kTimeGoal, "report_cli_memory", kMemoryGoal));
}
