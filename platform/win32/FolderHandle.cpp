// The open folder on Windows: its path, once the system has called it a folder.
#include "platform/FolderHandle.h"

#include <windows.h>

#include "platform/win32/EntryPath.h"
#include "platform/win32/SystemError.h"

FolderHandle::~FolderHandle()
{
    Close();
}

std::error_code FolderHandle::Open(const std::string& path)
{
    Close();
    // Asked without the separators a folder path may end in, so that a file named so reads as no folder.
    const DWORD attributes = GetFileAttributesA(WithoutTrailingSeparators(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastSystemError();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return SystemError(ERROR_DIRECTORY);
    m_path = path;
    m_bOpen = true;
    return {};
}

void FolderHandle::Close()
{
    m_path.clear();
    m_bOpen = false;
}

std::error_code FolderHandle::RemoveEntry(const std::string& name) const
{
    if (!IsOpen())
        return SystemError(ERROR_INVALID_HANDLE);
    // DeleteFileA removes a file or a link itself, never a folder.
    return DeleteFileA(EntryPath(m_path, name).c_str()) ? std::error_code() : LastSystemError();
}
