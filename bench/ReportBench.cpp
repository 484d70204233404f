// Building the records report of 1024 rows, against the floor of appending the same report's lines, ready made, to
// a buffer reserved to the report's size: no report can be written faster than its bytes can be copied. Both keep
// their buffer from turn to turn, so that neither pays for the allocator handing memory back to the system.
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "outputs/RecordsReport.h"
#include "support/ReportRows.h"

namespace {

constexpr int kRows = 1024;
constexpr double kGoal = 1.5;
constexpr const char* kPlayerName = "Player";
constexpr const char* kDateText = "Date : 03/21/04\tHour : 18:42:07";
// About a millisecond of building per turn.
constexpr int kReportsPerTurn = 100;

const std::vector<RowTexts>& Rows()
{
    static const std::vector<RowTexts> rows = testing_support::ReportRows(kRows);
    return rows;
}

// The finished report cut into its lines, each with its line end.
std::vector<std::string> ReportLines()
{
    const std::string text = BuildRecordsReport(Rows(), kPlayerName, kDateText, TextUnits::Utf8Characters).text;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void BM_BuildReportBesideFloor(benchmark::State& state)
{
    const std::vector<RowTexts>& rows = Rows();
    const std::vector<std::string> lines = ReportLines();
    std::size_t length = 0;
    for (const std::string& line : lines) length += line.size();
    std::string floorText;
    floorText.reserve(length);
    RecordsReport report;
    bench::RunSideBySide(
        state,
        [&] {
            BuildRecordsReport(rows, kPlayerName, kDateText, TextUnits::Utf8Characters, report);
            benchmark::DoNotOptimize(report.text.data());
        },
        [&] {
            floorText.clear();
            for (const std::string& line : lines) floorText += line;
            benchmark::DoNotOptimize(floorText.data());
        },
        kReportsPerTurn);
    if (report.recordCount != kRows || report.text != floorText)
        state.SkipWithError("the report is not the floor's text");
}

BENCHMARK(BM_BuildReportBesideFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunRatios(argc, argv, {bench::Ratio::SideBySide("report", "BM_BuildReportBesideFloor", kGoal)});
}
