// Saving a whole file on Windows: C streams in text mode, so that each "\n" reaches the disk as CR LF, into a new file
// in the target's folder that takes the target's place only once complete (ReplaceFileA, which keeps the replaced
// file's attributes, or MoveFileExA for a new name). A link is followed to the file it leads to; a device is written
// to.
#include "platform/FileStore.h"

#include <io.h>
#include <windows.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/PathSyntax.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/TemporaryFile.h"

namespace {

// The attributes a replaced file passes on to the file that replaces it; a read-only file is never replaced.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kAllSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::error_code SystemSync(int descriptor)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle))
        return LastSystemError();
    return {};
}

DurableSync& CurrentSync()
{
    static DurableSync sync = SystemSync;
    return sync;
}

// The device names Windows keeps in every folder, whatever extension follows.
bool IsDeviceName(std::string name)
{
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" || name == "CONOUT$")
        return true;
    return name.size() == 4 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "LPT") == 0) && name[3] >= '1' &&
           name[3] <= '9';
}

// A device rather than a file: a name under "\\.\" or one of the device names.
bool NamesDevice(const std::string& path)
{
    if (path.rfind("\\\\.\\", 0) == 0)
        return true;
    const std::size_t last = path.find_last_of("\\/:");
    return IsDeviceName(last == std::string::npos ? path : path.substr(last + 1));
}

// Writes `bytes` through a text-mode stream opened on `path`; `sync` makes them reach the disk before it returns.
std::error_code WriteStream(const std::string& path, std::string_view bytes, bool sync)
{
    std::FILE* stream = std::fopen(path.c_str(), "wt");
    if (stream == nullptr)
        return std::error_code(errno, std::generic_category());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
    std::error_code error = written ? std::error_code() : std::error_code(errno, std::generic_category());
    if (!error && sync)
        error = CurrentSync()(_fileno(stream));
    if (std::fclose(stream) != 0 && !error)
        error = std::error_code(errno, std::generic_category());
    return error;
}

// The path of the file `path` leads to through any links (symbolic links and junctions, and under Wine the host's
// links, which Windows does not see as links); `path` itself when nothing is there yet or the system cannot tell.
std::string FollowLink(const std::string& path)
{
    const HANDLE file =
        CreateFileA(path.c_str(), 0, kAllSharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    std::array<char, 32768> target{};
    const DWORD length = GetFinalPathNameByHandleA(file, target.data(), static_cast<DWORD>(target.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= target.size())
        return path;
    std::string followed(target.data(), length);
    // The system's long form: "\\?\C:\..." or "\\?\UNC\server\share\...".
    if (followed.rfind("\\\\?\\UNC\\", 0) == 0)
        return "\\\\" + followed.substr(8);
    if (followed.rfind("\\\\?\\", 0) == 0)
        return followed.substr(4);
    return followed;
}

// Everything up to and including the last separator; "." for a name in the working folder.
std::string FolderOf(const std::string& path)
{
    std::size_t end = path.size();
    while (end > 0 && !IsNameBreak(path[end - 1])) --end;
    return end == 0 ? std::string(".") : path.substr(0, end);
}

// Puts the complete new file in the place of `target`, whose former attributes are `former` (INVALID_FILE_ATTRIBUTES
// when there was none).
std::error_code TakePlace(const TemporaryFile& file, const std::string& target, DWORD former)
{
    if (former == INVALID_FILE_ATTRIBUTES) {
        if (!MoveFileExA(file.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return LastSystemError();
        return {};
    }
    // A file another program holds without delete sharing cannot be replaced: asked first, so that the replacement
    // is not even begun (which may leave a copy of its own behind).
    const HANDLE replaced =
        CreateFileA(target.c_str(), DELETE, kAllSharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (replaced == INVALID_HANDLE_VALUE)
        return LastSystemError();
    CloseHandle(replaced);
    if (!ReplaceFileA(target.c_str(), file.path().c_str(), nullptr, 0, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        // The replaced file is gone or renamed aside and the new one was not moved in: a plain move still can.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            return SystemError(error);
        if (!MoveFileExA(file.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return LastSystemError();
    }
    const DWORD now = GetFileAttributesA(target.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKeptAttributes) != (former & kKeptAttributes))
        SetFileAttributesA(target.c_str(), (now & ~kKeptAttributes) | (former & kKeptAttributes));
    return {};
}

}  // namespace

std::error_code SaveFileContents(const std::string& path, std::string_view bytes)
{
    if (NamesDevice(path))
        return WriteStream(path, bytes, false);
    const std::string target = FollowLink(path);
    const DWORD former = GetFileAttributesA(target.c_str());
    if (former == INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_FILE_NOT_FOUND)
        return LastSystemError();
    if (former != INVALID_FILE_ATTRIBUTES && (former & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::make_error_code(std::errc::is_a_directory);
    // A read-only file is one its owner asked to keep: refused as Windows refuses to write it.
    if (former != INVALID_FILE_ATTRIBUTES && (former & FILE_ATTRIBUTE_READONLY) != 0)
        return SystemError(ERROR_ACCESS_DENIED);
    TemporaryFile file(FolderOf(target));
    if (file.error())
        return file.error();
    if (const std::error_code error = WriteStream(file.path(), bytes, true))
        return error;
    if (const std::error_code error = TakePlace(file, target, former))
        return error;
    file.Release();
    return {};
}

std::error_code WriteStandardOutput(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        return std::error_code(errno, std::generic_category());
    return {};
}

DurableSync ReplaceDurableSync(DurableSync sync)
{
    DurableSync previous = std::move(CurrentSync());
    CurrentSync() = sync ? std::move(sync) : DurableSync(SystemSync);
    return previous;
}
