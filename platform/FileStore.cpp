#include "platform/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr int kTempNameAttempts = 100;
// Narrowed by the umask, as for any file the user's programs create.
constexpr mode_t kNewFileMode = 0666;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Everything up to and including the last '/', so the temporary file lands in the target's own folder and the
// rename never crosses file systems.
std::string FolderPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a file that did not exist, so nothing of anyone else's is ever reused; -1 with errno set on failure.
int CreateTempFile(const std::string& path, std::string& tempPath)
{
    const std::string prefix = FolderPrefix(path) + ".zentrik-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = prefix + std::to_string(attempt) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::error_code WriteAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        written += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace

std::error_code ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    std::string tempPath;
    const int fd = CreateTempFile(path, tempPath);
    if (fd < 0)
        return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error && std::rename(tempPath.c_str(), path.c_str()) != 0)
        error = LastError();
    if (error)
        ::unlink(tempPath.c_str());
    return error;
}

std::error_code RemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return LastError();
    return {};
}
