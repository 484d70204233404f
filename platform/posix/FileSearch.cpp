// The folder search on Linux: the folder's own listing, matched against the pattern here.
#include "platform/FileSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FolderHandle.h"

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

}  // namespace

std::error_code FileSearch::FindFile(const FolderHandle& folder, std::string_view pattern, std::size_t maxEntries)
{
    Forget();
    // A listing of its own, so that the folder handle's position is never moved.
    const int descriptor = ::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return LastError();
    DIR* dir = ::fdopendir(descriptor);
    if (dir == nullptr) {
        const std::error_code error = LastError();
        ::close(descriptor);
        return error;
    }
    // readdir tells its end from a failure only by errno, which keeping a name may have set.
    for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0) {
        const std::string_view name(entry->d_name);
        if (MatchesWildcard(name, pattern))
            Keep(name, entry->d_type == DT_REG);
    }
    const std::error_code error = errno != 0 ? LastError() : std::error_code();
    ::closedir(dir);
    if (error) {
        m_entries.clear();
        return error;
    }
    SortKept(maxEntries);
    return {};
}
