#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NONBLOCK so that opening a pipe with no writer returns at once; the type is checked on the opened
// descriptor, so the entry cannot be swapped for another between the check and the read.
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

std::size_t ReadOpened(int fd, bool listedRegular, char* buffer, std::size_t size)
{
    if (fd < 0)
        return 0;
    std::size_t total = 0;
    struct stat status {};
    if (listedRegular) {
        // One read is all a record file needs; a short one is its end.
        const ssize_t count = ::read(fd, buffer, size);
        total = count > 0 ? static_cast<std::size_t>(count) : 0;
    } else if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        total = ReadUpTo(fd, buffer, size);
    }
    ::close(fd);
    return total;
}

}  // namespace

std::size_t ReadFileStart(const std::string& path, char* buffer, std::size_t size)
{
    return ReadOpened(::open(path.c_str(), kOpenFlags), false, buffer, size);
}

std::size_t ReadFileStartAt(int folder, const char* name, bool listedRegular, char* buffer, std::size_t size)
{
    return ReadOpened(::openat(folder, name, kOpenFlags), listedRegular, buffer, size);
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
