#include "outputs/ReportFileWriter.h"

#include "platform/FileStore.h"

std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        result.append(text, start, end - start);
        result += lineEnd;
        start = end + 1;
    }
    result.append(text, start);
    return result;
}

std::error_code WriteReportFile(const std::string& text, const std::string& path)
{
    return SaveFileContents(path, WithLineEnds(text, kNativeLineEnd));
}

std::error_code WriteReportToStandardOutput(const std::string& text)
{
    return WriteStandardOutput(WithLineEnds(text, kNativeLineEnd));
}
