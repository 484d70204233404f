/*
 * Fetches the start of a record file into a zeroed buffer, by path or through an open folder. The
 * read's result is dropped, so a failure reaches the decoder only as zeros.
 */
#include "catalogue/RecordFileReader.h"

#include "platform/FileAccess.h"

RecordBuffer ReadRecordFileBlock(const std::string& path)
{
    RecordBuffer buffer{};
    // A short read leaves zeros behind, which the decoder rejects.
    static_cast<void>(ReadFileStart(path, reinterpret_cast<char*>(buffer.data()), buffer.size()));
    return buffer;
}

RecordBuffer ReadRecordFileBlock(const FolderHandle& folder, const std::string& name, bool listedRegular)
{
    RecordBuffer buffer{};
    static_cast<void>(
        ReadFileStartAt(folder, name.c_str(), listedRegular, reinterpret_cast<char*>(buffer.data()), buffer.size()));
    return buffer;
}
