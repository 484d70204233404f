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

namespace {

// Hands `text` to `write` with the platform's line ends: as it is where they are the report's own.
template <class Write>
std::error_code WithNativeLineEnds(const std::string& text, Write write)
{
    if (kNativeLineEnd == "\n")
        return write(text);
    return write(WithLineEnds(text, kNativeLineEnd));
}

}  // namespace

std::error_code WriteReportFile(const std::string& text, const std::string& path)
{
    return WithNativeLineEnds(text, [&path](std::string_view bytes) { return SaveFileContents(path, bytes); });
}

std::error_code WriteReportToStandardOutput(const std::string& text)
{
    return WithNativeLineEnds(text, WriteStandardOutput);
}
