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
    while (search.FindNextFile()) {
        if (!LoadRecordFile(search))
            break;
    }
    search.Close();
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
    const RecordFileDecoder decoder(ReadRecordFileBlock(found.GetFilePath()));
    return AddRecordRow(found, decoder.m_strText);
}

bool RecordCatalogue::AddRecordRow(const FileSearch& found, const std::string& decoderText)
{
    const RecordRow row = BuildRecordRow(found.GetFileTitle(), found.GetFileName(), decoderText);
    m_table.AddRow(row.ColumnTexts());
    const int index = m_table.GetRowCount() - 1;
    m_table.SetRowFileIndex(index, index);
    if (index >= kMaxRecordFiles) {
        if (m_onLimit)
            m_onLimit();
        return false;
    }
    g_recordFileNames[static_cast<std::size_t>(index)] = row.fileName;
    return true;
}
