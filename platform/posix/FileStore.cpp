#include "platform/FileStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <utility>

#include "platform/PathSyntax.h"
#include "platform/posix/TemporaryFile.h"

namespace {

// Narrowed by the umask, as for any file the user's programs create.
constexpr unsigned kNewFileMode = 0666;
// A file that replaces another gets that one's bits only once it is written; until then only its owner may read it.
constexpr unsigned kPrivateMode = 0600;
constexpr mode_t kPermissionBits = 07777;
// The system's own limit on the links one name may pass through.
constexpr int kMaxLinks = 40;
constexpr uid_t kSameOwner = static_cast<uid_t>(-1);
constexpr const char* kOwnDescriptors = "/proc/self/fd";

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code SystemSync(int descriptor)
{
    if (::fsync(descriptor) != 0)
        return LastError();
    return {};
}

DurableSync& CurrentSync()
{
    static DurableSync sync = SystemSync;
    return sync;
}

// The failures that say this process may not add a file to the folder (or rename over its target), though it may
// still be allowed to write the target itself.
bool IsRefusedByFolder(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// Everything up to and including the last '/'; empty for a name in the working folder.
std::string FolderPrefix(const std::string& path)
{
    const std::size_t slash = FindLastNameBreak(path);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The descriptor that `path` names when it is an entry of this process's own descriptor folder (as /dev/stdout and
// /dev/fd/N lead to); -1 for any other name.
int OwnDescriptorNamed(const std::string& path)
{
    const std::string prefix = FolderPrefix(path);
    struct stat folder {};
    struct stat own {};
    if (prefix.empty() || ::stat(prefix.c_str(), &folder) != 0 || ::stat(kOwnDescriptors, &own) != 0 ||
        folder.st_dev != own.st_dev || folder.st_ino != own.st_ino)
        return -1;
    int descriptor = -1;
    const char* const end = path.data() + path.size();
    const auto [last, error] = std::from_chars(path.data() + prefix.size(), end, descriptor);
    return error == std::errc() && last == end ? descriptor : -1;
}

// Follows `path` for as long as it names a symbolic link (a relative link read from its own folder), so that it names
// the file the link leads to, or the name a file would be made under. A link that stands for one of this process's
// own descriptors is not followed to the file behind it: `descriptor` gets its number, to be written to as it is
// (with its offset, its append mode), as a program writes to its standard output.
std::error_code FollowLinks(std::string& path, int& descriptor)
{
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {};
        descriptor = OwnDescriptorNamed(path);
        if (descriptor >= 0)
            return {};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0)
            return LastError();
        if (static_cast<std::size_t>(length) == sizeof target)
            return std::make_error_code(std::errc::filename_too_long);
        const std::string text(target, static_cast<std::size_t>(length));
        path = text.front() == '/' ? text : FolderPrefix(path) + text;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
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

// Writes to what may be a pipe with SIGPIPE held back, so that a reader that went away fails the write instead of
// ending the program; the signal the write raised is taken back before the former mask returns.
std::error_code WriteHoldingPipeSignal(int fd, std::string_view bytes)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigset_t pending;
    const bool pendingBefore = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    const std::error_code error = WriteAll(fd, bytes);
    if (error == std::errc::broken_pipe && !pendingBefore) {
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return error;
}

// Gives the new file the former one's owner and group where the process may: only a privileged process may give a
// file away, but its owner may still set a group it belongs to.
void KeepOwner(int fd, const struct stat& former)
{
    if (::fchown(fd, former.st_uid, former.st_gid) != 0 && ::fchown(fd, kSameOwner, former.st_gid) != 0) {
        // Neither: the file stays the process's own, as every file it makes.
    }
}

// Writes `bytes` to the open file: a regular file is written over and cut to the new length, then synced; anything
// else is written to as it is.
std::error_code RewriteOpened(int fd, std::string_view bytes)
{
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status {};
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(fd, &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode))
        return WriteHoldingPipeSignal(fd, bytes);
    // Cut only once written, so that the file never stands empty while the new bytes go in.
    if (const std::error_code error = WriteAll(fd, bytes))
        return error;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return LastError();
    return CurrentSync()(fd);
}

// Opened without waiting, so that a pipe without a reader is refused at once instead of holding the program.
std::error_code WriteInPlace(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    std::error_code error = RewriteOpened(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// Writes the new file in `folder` and gives it the name `name`; `former` is the status of the file it replaces, or
// null for a new one. A failure leaves nothing of it.
std::error_code WriteNewFile(int folder, const std::string& name, std::string_view bytes, const struct stat* former)
{
    TemporaryFile file(folder, former != nullptr ? kPrivateMode : kNewFileMode);
    if (file.error())
        return file.error();
    if (const std::error_code error = WriteAll(file.descriptor(), bytes))
        return error;
    if (former != nullptr) {
        KeepOwner(file.descriptor(), *former);
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(file.descriptor(), former->st_mode & kPermissionBits) != 0)
            return LastError();
    }
    if (const std::error_code error = CurrentSync()(file.descriptor()))
        return error;
    return file.TakeName(name);
}

// Replaces the file `path`, whose links are already followed, from its own folder, and syncs the folder after.
std::error_code ReplaceInFolder(const std::string& path, std::string_view bytes, const struct stat* former)
{
    const std::string prefix = FolderPrefix(path);
    const int folder = ::open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return LastError();
    std::error_code error = WriteNewFile(folder, path.substr(prefix.size()), bytes, former);
    if (!error)
        error = CurrentSync()(folder);
    ::close(folder);
    return error;
}

}  // namespace

std::error_code SaveFileContents(const std::string& path, std::string_view bytes)
{
    std::string target = path;
    int descriptor = -1;
    if (const std::error_code error = FollowLinks(target, descriptor))
        return error;
    if (descriptor >= 0)
        return WriteHoldingPipeSignal(descriptor, bytes);
    struct stat former {};
    if (::stat(path.c_str(), &former) != 0)
        return errno == ENOENT ? ReplaceInFolder(target, bytes, nullptr) : LastError();
    if (!S_ISREG(former.st_mode) || former.st_nlink > 1)
        return WriteInPlace(path, bytes);
    // Links that lead to no path of this file (one deleted since it was opened) are written through as they are.
    struct stat reached {};
    if (::lstat(target.c_str(), &reached) != 0 || reached.st_dev != former.st_dev || reached.st_ino != former.st_ino)
        return WriteInPlace(path, bytes);
    const std::error_code error = ReplaceInFolder(target, bytes, &former);
    return IsRefusedByFolder(error) ? WriteInPlace(path, bytes) : error;
}

std::error_code WriteStandardOutput(std::string_view bytes)
{
    return WriteHoldingPipeSignal(STDOUT_FILENO, bytes);
}

DurableSync ReplaceDurableSync(DurableSync sync)
{
    DurableSync previous = std::move(CurrentSync());
    CurrentSync() = sync ? std::move(sync) : DurableSync(SystemSync);
    return previous;
}
