#include "catalogue/RecordCatalogue.h"

#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordFileReader.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTable.h"
#include "platform/FileSearch.h"

std::array<std::string, kMaxRecordFiles> g_recordFileNames;

namespace {
constexpr const char* kRecordsFolder = "/system/records/";
constexpr const char* kRecordPattern = "*.rec";
}  // namespace

RecordCatalogue::RecordCatalogue(RecordTable& table, std::function<void()> onLimit)
    : m_table(table), m_onLimit(std::move(onLimit))
{
}

void RecordCatalogue::ScanRecords(const std::string& modPath)
{
    m_table.DeleteAllRows();
    FileSearch search;
    if (!search.FindFile(RecordsFolder(modPath) + kRecordPattern))
        return;
    m_codePage = CodePage::Current();
    // Room for every row the scan can take, the one that meets the limit included.
    m_pending.reserve(kMaxRecordFiles + 1);
    while (search.FindNextFile()) {
        if (!LoadRecordFile(search))
            break;
    }
    search.Close();
    FlushRows();
}

void RecordCatalogue::FlushRows()
{
    if (!m_pending.empty())
        m_table.AppendRows(m_pending);
    m_pending.clear();
}

std::string RecordCatalogue::RecordsFolder(const std::string& modPath)
{
    return modPath + kRecordsFolder;
}

std::optional<std::string> RecordCatalogue::FileNameOf(int fileIndex)
{
    if (fileIndex < 0 || fileIndex >= kMaxRecordFiles)
        return std::nullopt;
    return g_recordFileNames[static_cast<std::size_t>(fileIndex)];
}

bool RecordCatalogue::LoadRecordFile(const FileSearch& found)
{
    const RecordFileDecoder decoder(
        ReadRecordFileBlock(found.FolderDescriptor(), found.GetFileName(), found.IsListedRegularFile()));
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
