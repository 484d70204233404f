#pragma once
// Runs the registered benchmarks several times in one process, interleaved, and compares each subject with its
// floor measured in the same benchmark: for every ratio it prints "RATIO <name> <median> (goal <= <goal>)", the
// median of the ratios of the repetitions, and gives the exit code, non-zero when a ratio misses its goal. With
// --report-only the ratios are printed but not judged, for a quick run that only checks the program works (and for
// bench/run-all, which judges the median over several processes). RunSideBySide times a subject and its floor within
// one benchmark, in turn.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

inline constexpr const char* kSubjectCounter = "subject";
inline constexpr const char* kFloorCounter = "floor";

// The ratio of two counters of one benchmark that measures its subject and its floor side by side: by default the
// CPU times of one call of each that RunSideBySide reports.
struct Ratio {
    static Ratio SideBySide(std::string ratioName, std::string benchmarkName, double ratioGoal,
                            std::string subjectCounter = kSubjectCounter, std::string floorCounter = kFloorCounter)
    {
        return {std::move(ratioName), std::move(benchmarkName), ratioGoal, std::move(subjectCounter),
                std::move(floorCounter)};
    }

    std::string name;
    std::string benchmark;
    double goal;
    std::string subjectCounter;
    std::string floorCounter;
};

inline double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU time of `times` calls of `work`.
template <class Work>
double CpuSecondsOf(Work& work, int times)
{
    const double start = ProcessCpuSeconds();
    for (int i = 0; i < times; ++i) work();
    return ProcessCpuSeconds() - start;
}

// Runs `subject` and `floor` `times` times each per iteration, the two taking turns at going first, and reports the
// process CPU time (system time included, which a busy machine disturbs less than wall time) of one call of each as
// the counters "subject" and "floor". Side by side at this grain both meet the same moments of a busy machine, where
// two benchmarks run one after the other do not. `times` makes a short call's turn long enough that reading the
// clock costs nothing worth counting.
template <class Subject, class Floor>
void RunSideBySide(benchmark::State& state, Subject subject, Floor floor, int times = 1)
{
    double subjectSeconds = 0.0;
    double floorSeconds = 0.0;
    bool subjectFirst = false;
    for (auto _ : state) {
        subjectFirst = !subjectFirst;
        if (subjectFirst) {
            subjectSeconds += CpuSecondsOf(subject, times);
            floorSeconds += CpuSecondsOf(floor, times);
        } else {
            floorSeconds += CpuSecondsOf(floor, times);
            subjectSeconds += CpuSecondsOf(subject, times);
        }
    }
    const double calls = static_cast<double>(state.iterations()) * times;
    state.counters[kSubjectCounter] = subjectSeconds / calls;
    state.counters[kFloorCounter] = floorSeconds / calls;
}

inline constexpr int kRepetitions = 7;

class RepetitionRecorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            for (const auto& [counter, value] : run.counters)
                m_values[run.run_name.function_name + "/" + counter].push_back(value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] const std::vector<double>& ValuesOf(const std::string& benchmark, const std::string& counter) const
    {
        static const std::vector<double> kNone;
        const auto found = m_values.find(benchmark + "/" + counter);
        return found == m_values.end() ? kNone : found->second;
    }

private:
    std::map<std::string, std::vector<double>> m_values;
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median over repetitions of subject / floor.
inline double MedianRatio(const RepetitionRecorder& recorder, const Ratio& ratio)
{
    const std::vector<double>& subject = recorder.ValuesOf(ratio.benchmark, ratio.subjectCounter);
    const std::vector<double>& floor = recorder.ValuesOf(ratio.benchmark, ratio.floorCounter);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(subject.size(), floor.size()); ++i) {
        if (floor[i] > 0.0)
            ratios.push_back(subject[i] / floor[i]);
    }
    return Median(ratios);
}

inline bool HasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

// Only the benchmarks that the ratios read.
inline std::string RatioFilter(const std::vector<Ratio>& ratios)
{
    std::string names;
    for (const Ratio& ratio : ratios) names += (names.empty() ? "" : "|") + ratio.benchmark;
    return "--benchmark_filter=^(" + names + ")(/|$)";
}

inline int RunRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    const bool reportOnly = HasFlag(argc, argv, "--report-only");
    // Several interleaved repetitions of the benchmarks the ratios need, unless the caller chose otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string filter = RatioFilter(ratios);
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    if (!HasFlag(argc, argv, "--benchmark_filter"))
        args.push_back(filter.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RepetitionRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    int result = 0;
    for (const Ratio& ratio : ratios) {
        const double value = MedianRatio(recorder, ratio);
        if (value <= 0.0) {
            std::printf("RATIO %s not measured (%s)\n", ratio.name.c_str(), ratio.benchmark.c_str());
            result = 1;
            continue;
        }
        std::printf("RATIO %s %.2f (goal <= %.2f)\n", ratio.name.c_str(), value, ratio.goal);
        if (value > ratio.goal && !reportOnly)
            result = 1;
    }
    std::fflush(stdout);
    return result;
}

}  // namespace bench
