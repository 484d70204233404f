#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NONBLOCK so that opening a pipe with no writer returns at once; the type is checked on the opened
// descriptor, so the entry cannot be swapped for another between the check and the read.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

std::size_t ReadOpened(int fd, char* buffer, std::size_t size)
{
    if (fd < 0)
        return 0;
    struct stat status {};
    std::size_t total = 0;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        while (total < size) {
            const ssize_t count = ::read(fd, buffer + total, size - total);
            if (count <= 0)
                break;
            total += static_cast<std::size_t>(count);
        }
    }
    ::close(fd);
    return total;
}

}  // namespace

std::size_t ReadFileStart(const std::string& path, char* buffer, std::size_t size)
{
    return ReadOpened(::open(path.c_str(), kOpenFlags), buffer, size);
}

std::size_t ReadFileStartAt(int folder, const char* name, char* buffer, std::size_t size)
{
    return ReadOpened(::openat(folder, name, kOpenFlags), buffer, size);
}
