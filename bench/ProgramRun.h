#pragma once
// Runs a program to its end, as the benchmarks that time whole processes need: its wall time from spawn to exit, its
// peak resident memory and what it wrote to standard output; and two programs side by side.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"

extern char** environ;

namespace bench {

inline constexpr const char* kSubjectPeakCounter = "subject_peak_kb";
inline constexpr const char* kFloorPeakCounter = "floor_peak_kb";

struct ProgramRun {
    bool succeeded = false;
    double seconds = 0.0;
    long peakKilobytes = 0;
    std::string out;
};

// A program beside this benchmark's own.
inline std::filesystem::path Sibling(const char* program)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// Runs `args` (the program first) with this process's environment, where `settings` ("NAME=value") replace or add
// variables. Succeeds when the program exits with 0.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& settings = {})
{
    std::vector<std::string> environment = settings;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        bool replaced = false;
        for (const std::string& setting : settings)
            replaced = replaced || entry.compare(0, setting.find('=') + 1, setting, 0, setting.find('=') + 1) == 0;
        if (!replaced)
            environment.push_back(entry);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    ProgramRun run;
    int out[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t count; (count = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            run.out.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    const bool waited = wait4(child, &status, 0, &usage) == child;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    run.succeeded = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = elapsed.count();
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

// Runs the subject's program and the floor's once each per iteration, taking turns at going first, and reports their
// mean wall time in seconds as the counters "subject" and "floor" and the median of their peak resident memory (which
// varies by a few pages from one run to the next) as kSubjectPeakCounter and kFloorPeakCounter. Gives the last run of
// each, or nothing when a program failed (the benchmark then ends with an error).
inline std::optional<std::array<ProgramRun, 2>> RunProgramsSideBySide(benchmark::State& state,
                                                                      const std::vector<std::string>& subject,
                                                                      const std::vector<std::string>& floor,
                                                                      const std::vector<std::string>& settings)
{
    std::array<ProgramRun, 2> last;
    std::array<double, 2> seconds{};
    std::array<std::vector<double>, 2> peaks;
    bool subjectFirst = false;
    for (auto _ : state) {
        subjectFirst = !subjectFirst;
        const std::array<std::size_t, 2> turns =
            subjectFirst ? std::array<std::size_t, 2>{0, 1} : std::array<std::size_t, 2>{1, 0};
        for (const std::size_t side : turns) {
            last[side] = RunProgram(side == 0 ? subject : floor, settings);
            if (!last[side].succeeded) {
                state.SkipWithError(side == 0 ? "the subject's program failed" : "the floor's program failed");
                return std::nullopt;
            }
            seconds[side] += last[side].seconds;
            peaks[side].push_back(static_cast<double>(last[side].peakKilobytes));
        }
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters[kSubjectCounter] = seconds[0] / runs;
    state.counters[kFloorCounter] = seconds[1] / runs;
    state.counters[kSubjectPeakCounter] = Median(peaks[0]);
    state.counters[kFloorPeakCounter] = Median(peaks[1]);
    return last;
}

// The two ratios of a RunProgramsSideBySide benchmark: wall time, then peak resident memory.
inline std::vector<Ratio> ProgramRatios(const std::string& benchmarkName, const std::string& timeName, double timeGoal,
                                        const std::string& memoryName, double memoryGoal)
{
    return {Ratio::SideBySide(timeName, benchmarkName, timeGoal),
            Ratio::SideBySide(memoryName, benchmarkName, memoryGoal, kSubjectPeakCounter, kFloorPeakCounter)};
}

}  // namespace bench
