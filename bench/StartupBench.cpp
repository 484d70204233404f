// Start-up of the real program, from process start until its records table has painted 1024 rows (offscreen),
// against the floor of a bare Qt program with a minimal table model of its own over the same folder's rows, in a view
// whose viewport has the program's size, ending after the same paint. The two alternate, whole processes; compares
// their wall time and their peak resident memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchModFolder.h"
#include "bench/BenchRatio.h"
#include "bench/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTimeGoal = 1.1;
constexpr double kMemoryGoal = 1.05;
constexpr int kIterations = 5;
constexpr const char* kPrintSizes = "--print-sizes";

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

    [[nodiscard]] std::vector<std::string> Environment() const
    {
        return {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + profile.path()};
    }
};

const Setup& TheSetup()
{
    static const Setup setup;
    return setup;
}

std::vector<std::string> SubjectArguments()
{
    return {bench::Sibling("zentrik_startup_probe").string(), std::to_string(bench::kRecordFiles)};
}

std::vector<std::string> FloorArguments(const std::string& viewportWidth, const std::string& viewportHeight)
{
    return {bench::Sibling("zentrik_minimal_table").string(), TheSetup().mod.records(),
            std::to_string(bench::kRecordFiles), viewportWidth, viewportHeight};
}

// The view's and the viewport's sizes a program printed, "<width> <height> <viewport width> <viewport height>".
struct PaintedSizes {
    std::string width, height, viewportWidth, viewportHeight;
};

PaintedSizes SizesOf(std::vector<std::string> args)
{
    args.push_back(kPrintSizes);
    std::istringstream printed(bench::RunProgram(args, TheSetup().Environment()).out);
    PaintedSizes sizes;
    printed >> sizes.width >> sizes.height >> sizes.viewportWidth >> sizes.viewportHeight;
    return sizes;
}

// The floor's arguments, for the viewport size the program paints; empty when the floor's viewport comes out
// otherwise.
const std::vector<std::string>& FloorForProgramsViewport()
{
    static const std::vector<std::string> arguments = [] {
        const PaintedSizes program = SizesOf(SubjectArguments());
        std::vector<std::string> floor = FloorArguments(program.viewportWidth, program.viewportHeight);
        const PaintedSizes painted = SizesOf(floor);
        const bool same = !program.viewportWidth.empty() && painted.viewportWidth == program.viewportWidth &&
                          painted.viewportHeight == program.viewportHeight;
        return same ? floor : std::vector<std::string>();
    }();
    return arguments;
}

void BM_StartupBesideFloor(benchmark::State& state)
{
    const std::vector<std::string>& floorArguments = FloorForProgramsViewport();
    if (floorArguments.empty()) {
        state.SkipWithError("the floor's viewport is not the program's");
        return;
    }
    bench::RunProgramsSideBySide(state, SubjectArguments(), floorArguments, TheSetup().Environment());
}

BENCHMARK(BM_StartupBesideFloor)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(argc, argv,
                            bench::ProgramRatios("BM_StartupBesideFloor", "startup", kTimeGoal, "memory", kMemoryGoal));
}
