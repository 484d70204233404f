#include "platform/Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <string_view>
#include <system_error>

#include "platform/PathSyntax.h"

namespace {

constexpr const char* kNotRegularFile = "Not a regular file";

std::optional<ProfileError>& PendingWriteError()
{
    static std::optional<ProfileError> error;
    return error;
}

std::string SystemReason(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

std::string NotRegularReason(mode_t mode)
{
    return S_ISDIR(mode) ? SystemReason(EISDIR) : kNotRegularFile;
}

// Why `path` cannot be read as a profile; nothing for a readable regular file and for one that is not there (no
// such entry, or a part of its folder's path that is no folder). Devices and pipes are never opened.
std::optional<std::string> UnreadableReason(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        return SystemReason(errno);
    }
    if (!S_ISREG(status.st_mode))
        return NotRegularReason(status.st_mode);
    // Without waiting, should the file have been swapped for a pipe since the look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemReason(errno);
    struct stat opened {};
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(fd);
    if (!regular)
        return NotRegularReason(opened.st_mode);
    return std::nullopt;
}

// Why the settings library could not store `path`, asked of the system step by step as the library goes: its
// folder there and writable, the file writable, room for a new file beside it. The system's sentence for an input
// or output error when every step succeeds now.
std::string WriteFailureReason(const std::string& path)
{
    const std::string folder = path.substr(0, FindLastNameBreak(path));
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return SystemReason(errno);
    if (!S_ISDIR(status.st_mode))
        return SystemReason(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return SystemReason(errno);
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return SystemReason(errno);
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return SystemReason(errno);
    if (fd >= 0) {
        const bool written = ::write(fd, "\n", 1) == 1;
        const int error = errno;
        ::close(fd);
        if (!written)
            return SystemReason(error);
    }
    return SystemReason(EIO);
}

// The running program's file name up to its last dot, read from the system rather than from the application object,
// so that the command line's report, which makes none, reads the same profile as the window.
QString ApplicationName()
{
    constexpr std::string_view kDeleted = " (deleted)";
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    // A program replaced while it runs is still the program of that name.
    if (path.size() >= kDeleted.size() && path.compare(path.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        path.resize(path.size() - kDeleted.size());
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).completeBaseName();
}

// Where the settings library keeps a user's native settings of our organisation and application; named as one
// file, so that the library reads no other (an organisation-wide or system-wide file could be a pipe as well).
QString FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QString::fromLatin1(Profile::kOrganisation) + QLatin1Char('/') + ApplicationName() + QLatin1String(".conf");
}

QString Key(const char* section, const char* entry)
{
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}

// The stored value; none while the profile cannot be read.
QVariant Read(const QString& key)
{
    if (Profile::ReadError())
        return {};
    return QSettings(FileName(), QSettings::NativeFormat).value(key);
}

// Stores the value at once. A profile that cannot be read is left as it is: the user was told at start-up.
void Store(const QString& key, const QVariant& value)
{
    if (Profile::ReadError())
        return;
    QSettings settings(FileName(), QSettings::NativeFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError && !PendingWriteError()) {
        const std::string path = Profile::FilePath();
        PendingWriteError() = ProfileError{path, WriteFailureReason(path)};
    }
}

}  // namespace

std::string Profile::FilePath()
{
    return QFile::encodeName(FileName()).toStdString();
}

std::optional<ProfileError> Profile::ReadError()
{
    const std::string path = FilePath();
    if (std::optional<std::string> reason = UnreadableReason(path))
        return ProfileError{path, std::move(*reason)};
    return std::nullopt;
}

std::string Profile::GetString(const char* section, const char* entry)
{
    const QVariant value = Read(Key(section, entry));
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    // The settings library splits an unquoted text at its commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toLocal8Bit().toStdString();
    return value.toString().toLocal8Bit().toStdString();
}

void Profile::WriteString(const char* section, const char* entry, const std::string& value)
{
    const QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
    const QString text = QString::fromLocal8Bit(bytes);
    // A text keeps the profile readable; bytes the 8-bit encoding cannot carry through one (a folder name that is not
    // UTF-8) are stored as they are, so that the program reads back the folder it was given.
    if (text.toLocal8Bit() == bytes)
        Store(Key(section, entry), text);
    else
        Store(Key(section, entry), bytes);
}

std::optional<std::vector<unsigned char>> Profile::GetBinary(const char* section, const char* entry)
{
    const QVariant value = Read(Key(section, entry));
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

void Profile::WriteBinary(const char* section, const char* entry, const std::vector<unsigned char>& bytes)
{
    Store(Key(section, entry),
          QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

std::optional<ProfileError> Profile::TakeWriteError()
{
    std::optional<ProfileError> error = std::move(PendingWriteError());
    PendingWriteError().reset();
    return error;
}
