/*
 * Passes the finished report text unchanged to the file store and hands its error code straight
 * back.
 */
#include "outputs/ReportFileWriter.h"

#include "platform/FileStore.h"

std::error_code WriteReportFile(const std::string& text, const std::string& path)
{
    return SaveFileContents(path, text);
}

std::error_code WriteReportToStandardOutput(const std::string& text)
{
    return WriteStandardOutput(text);
}
