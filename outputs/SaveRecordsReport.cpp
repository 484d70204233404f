#include "outputs/SaveRecordsReport.h"

#include "catalogue/PlayerName.h"
#include "outputs/OutputMessages.h"
#include "outputs/RecordsReport.h"
#include "outputs/ReportDate.h"
#include "outputs/ReportFileWriter.h"

SavedReport SaveRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath, const std::string& path)
{
    const RecordsReport report =
        BuildRecordsReport(rows, GetModFolderPlayerName(modPath), CurrentReportDate(), CurrentTextUnits());
    if (const std::error_code error = WriteReportFile(report.text, path))
        return {false, FileErrorText(path, error)};
    return {true, SavedRecordsText(report.recordCount, path)};
}
