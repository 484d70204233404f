/*
 * Builds the path that names a record file, and removes such a file through the open folder handle
 * rather than through that path.
 */
#include "outputs/RecordDeletion.h"

#include "catalogue/RecordCatalogue.h"
#include "platform/FolderHandle.h"
#include "platform/PathSyntax.h"

std::string RecordFilePath(const std::string& modPath, const std::string& fileName)
{
    // Plain joining: a separator before the file name has to come from RecordsFolder.
    return RecordCatalogue::RecordsFolder(modPath) + fileName;
}

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !HasNameBreak(name) &&
           name.find('\0') == std::string_view::npos;
}

std::error_code DeleteRecordFile(const FolderHandle& recordsFolder, const std::string& fileName)
{
    if (!IsPlainFileName(fileName))
        return std::make_error_code(std::errc::invalid_argument);
    return recordsFolder.RemoveEntry(fileName);
}
