// Reading the start of a file on Windows, shared so that a record the game is writing is neither locked nor damaged.
#include "platform/FileAccess.h"

#include <windows.h>

#include <algorithm>

#include "platform/FolderHandle.h"
#include "platform/win32/EntryPath.h"
#include "platform/win32/SystemError.h"

namespace {

// Reads the first bytes of `path` raw when it is a file on a disk (no device, no pipe; a folder does not open).
std::size_t ReadStart(const std::string& path, char* buffer, std::size_t size)
{
    const HANDLE file =
        CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    std::size_t total = 0;
    if (GetFileType(file) == FILE_TYPE_DISK) {
        while (total < size) {
            const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size - total, MAXDWORD));
            DWORD count = 0;
            if (!ReadFile(file, buffer + total, wanted, &count, nullptr) || count == 0)
                break;
            total += count;
        }
    }
    CloseHandle(file);
    return total;
}

}  // namespace

std::size_t ReadFileStart(const std::string& path, char* buffer, std::size_t size)
{
    return ReadStart(path, buffer, size);
}

std::size_t ReadFileStartAt(const FolderHandle& folder, const char* name, bool /*listedRegular*/, char* buffer,
                            std::size_t size)
{
    return folder.IsOpen() ? ReadStart(EntryPath(folder.Path(), name), buffer, size) : 0;
}

std::error_code FolderError(const std::string& path)
{
    // Asked without the separators a folder path may end in, so that a file named so reads as no folder.
    const DWORD attributes = GetFileAttributesW(SystemPath(WithoutTrailingSeparators(path)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastSystemError();
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? std::error_code() : SystemError(ERROR_DIRECTORY);
}
