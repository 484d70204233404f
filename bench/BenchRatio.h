#pragma once
// Runs the registered benchmarks, then compares a subject with its floor measured in the same run:
// prints "ratio: X (limit L)" and gives the exit code, non-zero when the ratio is above the limit. With
// --report-only the ratio is printed but not judged, for a quick run that only checks the program works.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class TimeRecorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    [[nodiscard]] double TimeOf(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_times;
};

inline int RunAndCompare(int argc, char** argv, const std::string& subject, const std::string& floor, double limit)
{
    benchmark::Initialize(&argc, argv);
    const bool reportOnly = argc > 1 && std::string(argv[1]) == "--report-only";
    TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double floorTime = recorder.TimeOf(floor);
    const double subjectTime = recorder.TimeOf(subject);
    if (floorTime <= 0.0 || subjectTime <= 0.0) {
        std::printf("ratio: not measured (%s, %s)\n", subject.c_str(), floor.c_str());
        return 1;
    }
    const double ratio = subjectTime / floorTime;
    std::printf("ratio: %.2f (%s / %s, limit %.1f)\n", ratio, subject.c_str(), floor.c_str(), limit);
    return reportOnly || ratio <= limit ? 0 : 1;
}

}  // namespace bench
