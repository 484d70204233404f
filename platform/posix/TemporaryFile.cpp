#include "platform/posix/TemporaryFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

// Only someone who reads the random source could take that many names ahead of the save.
constexpr int kNameAttempts = 16;
constexpr int kRandomNameDigits = 16;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::uint64_t RandomBits()
{
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) == static_cast<ssize_t>(sizeof bits))
        return bits;
    // A kernel without the random source: the name is then only unlikely, and exclusive creation still keeps the
    // save from using anyone else's file.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string RandomName()
{
    char digits[kRandomNameDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(RandomBits()));
    return ".zentrik-" + std::string(digits) + ".tmp";
}

// The way to an open file by its descriptor, which linkat follows to give an unnamed file a name.
std::string DescriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

TemporaryFile::TemporaryFile(int folder, unsigned mode) : m_folder(folder)
{
    const auto permissions = static_cast<mode_t>(mode);
    m_fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
    if (m_fd >= 0)
        return;
    // A file system or kernel without unnamed files.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_name = RandomName();
        m_fd = ::openat(folder, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (m_fd >= 0)
            return;
        if (errno != EEXIST)
            break;
    }
    m_error = LastError();
    m_name.clear();
}

TemporaryFile::~TemporaryFile()
{
    if (!m_name.empty())
        ::unlinkat(m_folder, m_name.c_str(), 0);
    if (m_fd >= 0)
        ::close(m_fd);
}

std::error_code TemporaryFile::TakeName(const std::string& name)
{
    if (m_name.empty()) {
        // An unnamed file can be linked in only where nothing has the name yet; over an existing file it takes a
        // random name first, for the rename.
        const std::error_code linked = LinkAs(name);
        if (linked != std::errc::file_exists)
            return linked;
        if (const std::error_code error = LinkUnderRandomName())
            return error;
    }
    if (::renameat(m_folder, m_name.c_str(), m_folder, name.c_str()) != 0)
        return LastError();
    m_name.clear();
    return {};
}

std::error_code TemporaryFile::LinkAs(const std::string& name) const
{
    const std::string source = DescriptorPath(m_fd);
    if (::linkat(AT_FDCWD, source.c_str(), m_folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return LastError();
    return {};
}

std::error_code TemporaryFile::LinkUnderRandomName()
{
    std::error_code error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = RandomName();
        error = LinkAs(name);
        if (!error)
            m_name = name;
        if (error != std::errc::file_exists)
            break;
    }
    return error;
}
