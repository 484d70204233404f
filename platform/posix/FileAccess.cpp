#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FolderHandle.h"

namespace {

// O_NONBLOCK so that a regular file swapped for a pipe between the type check and the open cannot make the open
// wait; the type is checked again on the opened descriptor, so no such entry is ever read.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Reads until `size` bytes, the end of the file or the first read that gives nothing.
std::size_t ReadUpTo(int fd, char* buffer, std::size_t size)
{
    std::size_t total = 0;
    while (total < size) {
        const ssize_t count = ::read(fd, buffer + total, size - total);
        if (count <= 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

// Reads the opened entry (-1: none) only when it is a regular file, and closes it.
std::size_t ReadIfRegular(int fd, char* buffer, std::size_t size)
{
    if (fd < 0)
        return 0;
    struct stat status {};
    const std::size_t total =
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? ReadUpTo(fd, buffer, size) : std::size_t{0};
    ::close(fd);
    return total;
}

bool IsRegularStatus(int result, const struct stat& status)
{
    return result == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::size_t ReadFileStart(const std::string& path, char* buffer, std::size_t size)
{
    struct stat status {};
    if (!IsRegularStatus(::stat(path.c_str(), &status), status))
        return 0;
    return ReadIfRegular(::open(path.c_str(), kOpenFlags), buffer, size);
}

std::size_t ReadFileStartAt(const FolderHandle& folder, const char* name, bool listedRegular, char* buffer,
                            std::size_t size)
{
    const int dir = folder.Descriptor();
    if (listedRegular) {
        const int fd = ::openat(dir, name, kOpenFlags | O_NOFOLLOW);
        if (fd < 0)
            return 0;
        // One read is all a record file needs; a short one is its end.
        const ssize_t count = ::read(fd, buffer, size);
        ::close(fd);
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    struct stat status {};
    if (!IsRegularStatus(::fstatat(dir, name, &status, 0), status))
        return 0;
    return ReadIfRegular(::openat(dir, name, kOpenFlags), buffer, size);
}

std::error_code FolderError(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {errno, std::generic_category()};
    return S_ISDIR(status.st_mode) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
}
