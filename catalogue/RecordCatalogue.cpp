#include "catalogue/RecordCatalogue.h"

#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordFileReader.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTable.h"
#include "platform/PathSyntax.h"

std::array<std::string, kMaxRecordFiles> g_recordFileNames;

namespace {

constexpr const char* kRecordPattern = "*.rec";
// Every file the scan can visit: the one that meets the limit included.
constexpr std::size_t kMaxVisitedFiles = kMaxRecordFiles + 1;

// Nothing at the path that could be listed: no entry, a dangling or looping link, or something that is no folder.
bool IsMissingFolder(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
           error == std::errc::too_many_symbolic_link_levels;
}

}  // namespace

RecordCatalogue::RecordCatalogue(RecordTable& table, std::function<void()> onLimit)
    : m_table(table), m_onLimit(std::move(onLimit))
{
}

std::error_code RecordCatalogue::ScanRecords(const std::string& modPath)
{
    m_table.DeleteAllRows();
    std::error_code error = m_folder.Open(RecordsFolder(modPath));
    if (!error)
        error = m_search.FindFile(m_folder, kRecordPattern, kMaxVisitedFiles);
    if (error) {
        m_folder.Close();
        return IsMissingFolder(error) ? std::error_code() : error;
    }
    m_codePage = CodePage::Current();
    m_pending.reserve(kMaxVisitedFiles);
    while (m_search.FindNextFile()) {
        if (!LoadRecordFile(m_search))
            break;
    }
    FlushRows();
    // The rows are the table's now; the room kept for them goes back until the next scan.
    std::vector<RecordTexts>().swap(m_pending);
    return {};
}

void RecordCatalogue::FlushRows()
{
    if (!m_pending.empty())
        m_table.AppendRows(m_pending);
    m_pending.clear();
}

std::string RecordCatalogue::RecordsFolder(const std::string& modPath)
{
    return modPath + kPathSeparator + "system" + kPathSeparator + "records" + kPathSeparator;
}

std::optional<std::string> RecordCatalogue::FileNameOf(int fileIndex)
{
    if (fileIndex < 0 || fileIndex >= kMaxRecordFiles)
        return std::nullopt;
    return g_recordFileNames[static_cast<std::size_t>(fileIndex)];
}

bool RecordCatalogue::LoadRecordFile(const FileSearch& found)
{
    const RecordFileDecoder decoder(ReadRecordFileBlock(m_folder, found.GetFileName(), found.IsListedRegularFile()));
    return AddRecordRow(found, decoder.m_strText);
}

bool RecordCatalogue::AddRecordRow(const FileSearch& found, const std::string& decoderText)
{
    // The table was emptied when the scan began, so a row's position is the count before it.
    const int index = m_table.GetRowCount() + static_cast<int>(m_pending.size());
    if (index < kMaxRecordFiles)
        g_recordFileNames[static_cast<std::size_t>(index)] = found.GetFileName();
    m_pending.push_back(BuildRecordColumns(found.GetFileTitle(), decoderText, m_codePage));
    if (index >= kMaxRecordFiles) {
        // The rows are in the table before the message shows, as when they were added one by one.
        FlushRows();
        if (m_onLimit)
            m_onLimit();
        return false;
    }
    return true;
}
