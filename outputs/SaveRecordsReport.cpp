/*
 * Turns the rows into a report, writes it and words the outcome for the user. Both public
 * functions go through WriteRecordsReport and pass it their own writer, one bound to the path and
 * one for standard output. The player name, date and text units are read afresh at each call.
 */
#include "outputs/SaveRecordsReport.h"

#include <functional>
#include <system_error>

#include "catalogue/PlayerName.h"
#include "outputs/OutputMessages.h"
#include "outputs/RecordsReport.h"
#include "outputs/ReportDate.h"
#include "outputs/ReportFileWriter.h"

namespace {

// Builds the report and hands its text to `write`; `name` is where it went, for the message.
SavedReport WriteRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath, const std::string& name,
                               const std::function<std::error_code(const std::string& text)>& write)
{
    const RecordsReport report =
        BuildRecordsReport(rows, GetModFolderPlayerName(modPath), CurrentReportDate(), CurrentTextUnits());
    // A set error code means failure, so the record count is reported only after a successful
    // write.
    if (const std::error_code error = write(report.text))
        return {false, FileErrorText(name, error)};
    return {true, SavedRecordsText(report.recordCount, name)};
}

}  // namespace

SavedReport SaveRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath, const std::string& path)
{
    return WriteRecordsReport(rows, modPath, path,
                              [&path](const std::string& text) { return WriteReportFile(text, path); });
}

SavedReport PrintRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath, const std::string& name)
{
    return WriteRecordsReport(rows, modPath, name, WriteReportToStandardOutput);
}
