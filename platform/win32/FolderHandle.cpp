// The open folder on Windows: its path, once the system has called it a folder.
#include "platform/FolderHandle.h"

#include <windows.h>

#include "platform/FileAccess.h"
#include "platform/win32/EntryPath.h"
#include "platform/win32/SystemError.h"

FolderHandle::~FolderHandle()
{
    Close();
}

std::error_code FolderHandle::Open(const std::string& path)
{
    Close();
    if (const std::error_code error = FolderError(path))
        return error;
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
    // DeleteFileW removes a file or a link itself, never a folder.
    return DeleteFileW(SystemPath(EntryPath(m_path, name)).c_str()) ? std::error_code() : LastSystemError();
}
