// Building the records report of 1024 rows, against the floor of concatenating the same report's lines into one
// string.
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "outputs/RecordsReport.h"
#include "support/ReportRows.h"

namespace {

constexpr int kRows = 1024;
constexpr double kRatioLimit = 3.0;
constexpr const char* kPlayerName = "Player";
constexpr const char* kDateText = "Date : 03/21/04\tHour : 18:42:07";

const std::vector<RowTexts>& Rows()
{
    static const std::vector<RowTexts> rows = testing_support::ReportRows(kRows);
    return rows;
}

// The finished report cut into its lines, each with its line end.
const std::vector<std::string>& ReportLines()
{
    static const std::vector<std::string> lines = [] {
        const std::string text = BuildRecordsReport(Rows(), kPlayerName, kDateText, TextUnits::Utf8Characters).text;
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            result.push_back(text.substr(start, end + 1 - start));
            start = end + 1;
        }
        result.push_back(text.substr(start));
        return result;
    }();
    return lines;
}

void BM_Floor_ConcatenateLines(benchmark::State& state)
{
    const std::vector<std::string>& lines = ReportLines();
    for (auto _ : state) {
        std::string text;
        for (const std::string& line : lines) text += line;
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_BuildReport(benchmark::State& state)
{
    const std::vector<RowTexts>& rows = Rows();
    for (auto _ : state) {
        RecordsReport report = BuildRecordsReport(rows, kPlayerName, kDateText, TextUnits::Utf8Characters);
        benchmark::DoNotOptimize(report.text.data());
    }
    if (BuildRecordsReport(rows, kPlayerName, kDateText, TextUnits::Utf8Characters).recordCount != kRows)
        state.SkipWithError("the report did not hold every row");
}

BENCHMARK(BM_Floor_ConcatenateLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(argc, argv, {{"report", "BM_BuildReport", "BM_Floor_ConcatenateLines", kRatioLimit}});
}
