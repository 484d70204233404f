// The folder search on Windows: the system finds the candidates (FindFirstFileW, FindNextFileW, which take a folder of
// any length) and gives the order; their names are handed on in the ANSI code page. Its match also tries each entry's
// short 8.3 name, whose extension is cut to three letters, so "b.recx" would match "*.rec": only the entries whose own
// name matches, as on Linux, are kept.
#include "platform/FileSearch.h"

#include <windows.h>

#include "platform/FolderHandle.h"
#include "platform/win32/EntryPath.h"
#include "platform/win32/SystemError.h"

namespace {

// What the listing calls a plain file: no folder, no link or other reparse point, no device.
bool IsListedRegular(DWORD attributes)
{
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

}  // namespace

std::error_code FileSearch::FindFile(const FolderHandle& folder, std::string_view pattern, std::size_t maxEntries)
{
    Forget();
    if (!folder.IsOpen())
        return SystemError(ERROR_INVALID_HANDLE);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(SystemPath(EntryPath(folder.Path(), pattern)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // Nothing matched: an empty search, not a failure.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? std::error_code() : SystemError(error);
    }
    DWORD error = ERROR_NO_MORE_FILES;
    while (m_entries.size() < maxEntries) {
        const std::string name = AnsiText(found.cFileName);
        if (MatchesWildcard(name, pattern))
            Keep(name, IsListedRegular(found.dwFileAttributes));
        if (!FindNextFileW(search, &found)) {
            error = GetLastError();
            break;
        }
    }
    FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        Forget();
        return SystemError(error);
    }
    return {};
}
