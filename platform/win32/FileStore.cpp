// Saving a whole file on Windows: C streams in text mode, so that each "\n" reaches the disk as CR LF, into a new file
// in the target's folder that takes the target's place only once complete (ReplaceFileA, which keeps the replaced
// file's attributes, or MoveFileExA for a new name). A link is followed to the file it leads to; the null device and
// the console are written to, any other device refused.
#include "platform/FileStore.h"

#include <io.h>
#include <windows.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/FileAccess.h"
#include "platform/PathSyntax.h"
#include "platform/win32/EntryPath.h"
#include "platform/win32/LongestPath.h"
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

// The port numbers of the "COM" and "LPT" devices: 0 to 9 and the superscripts one to three.
bool IsPortNumber(std::string_view number)
{
    if (number.size() == 1 && number[0] >= '0' && number[0] <= '9')
        return true;
    // A superscript is one character of the ANSI code page, where the code page has it at all.
    std::array<wchar_t, 2> wide{};
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, number.data(), static_cast<int>(number.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    return length == 1 && (wide[0] == L'\u00B9' || wide[0] == L'\u00B2' || wide[0] == L'\u00B3');
}

// The device Windows keeps in every folder that the entry's name `name` stands for, whatever extension follows, in
// capitals; empty for a file's name.
std::string DeviceNamed(std::string_view name)
{
    // "." is never the second byte of a double-byte character.
    std::string device(name.substr(0, name.find('.')));
    while (!device.empty() && device.back() == ' ') device.pop_back();
    for (char& c : device) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (const std::string_view named : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (device == named)
            return device;
    }
    const std::string_view port = device;
    if (port.size() > 3 && (port.substr(0, 3) == "COM" || port.substr(0, 3) == "LPT") && IsPortNumber(port.substr(3)))
        return device;
    return {};
}

// The device `path` names: one under "\\.\" (by its own name when it has no other), or a device name as the path's
// last name, with or without the ":" the system allows after it ("COM1:"); empty for a file.
std::string DeviceOf(const std::string& path)
{
    constexpr std::string_view kDevicePrefix = "\\\\.\\";
    const std::string_view view = path;
    if (view.substr(0, kDevicePrefix.size()) == kDevicePrefix && !HasNameBreak(view.substr(kDevicePrefix.size()))) {
        const std::string device = DeviceNamed(view.substr(kDevicePrefix.size()));
        return device.empty() ? path : device;
    }
    const bool colon = !view.empty() && view.back() == ':';
    return DeviceNamed(LastName(colon ? view.substr(0, view.size() - 1) : view));
}

// The system's error behind a failed call of the C library's streams, which keeps it beside errno.
std::error_code StreamError()
{
    if (_doserrno != 0)
        return SystemError(static_cast<DWORD>(_doserrno));
    return {errno, std::generic_category()};
}

// Writes `bytes` through a text-mode stream opened on `path`; `sync` makes them reach the disk before it returns.
std::error_code WriteStream(const std::string& path, std::string_view bytes, bool sync)
{
    _doserrno = 0;
    std::FILE* stream = _wfopen(SystemPath(path).c_str(), L"wt");
    if (stream == nullptr)
        return StreamError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
    std::error_code error = written ? std::error_code() : StreamError();
    if (!error && sync)
        error = CurrentSync()(_fileno(stream));
    if (std::fclose(stream) != 0 && !error)
        error = StreamError();
    return error;
}

// The path of the file `path` leads to through any links (symbolic links and junctions, and under Wine the host's
// links, which Windows does not see as links); `path` itself when nothing is there yet or the system cannot tell.
std::string FollowLink(const std::string& path)
{
    const HANDLE file = CreateFileW(SystemPath(path).c_str(), 0, kAllSharing, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    std::vector<wchar_t> target(kLongestPath);
    const DWORD length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= target.size())
        return path;
    const std::string followed = AnsiText(target.data());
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
    const std::size_t last = FindLastNameBreak(path);
    return last == std::string::npos ? std::string(".") : path.substr(0, last + 1);
}

// Puts the complete new file in the place of `target`, whose former attributes are `former` (INVALID_FILE_ATTRIBUTES
// when there was none).
std::error_code TakePlace(const TemporaryFile& file, const std::string& targetPath, DWORD former)
{
    const std::wstring target = SystemPath(targetPath);
    const std::wstring replacement = SystemPath(file.path());
    if (former == INVALID_FILE_ATTRIBUTES) {
        if (!MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return LastSystemError();
        return {};
    }
    // A file another program holds without delete sharing cannot be replaced: asked first, so that the replacement
    // is not even begun (which may leave a copy of its own behind).
    const HANDLE replaced =
        CreateFileW(target.c_str(), DELETE, kAllSharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (replaced == INVALID_HANDLE_VALUE)
        return LastSystemError();
    CloseHandle(replaced);
    if (!ReplaceFileW(target.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        // The replaced file is gone or renamed aside and the new one was not moved in: a plain move still can.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            return SystemError(error);
        if (!MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return LastSystemError();
    }
    const DWORD now = GetFileAttributesW(target.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKeptAttributes) != (former & kKeptAttributes))
        SetFileAttributesW(target.c_str(), (now & ~kKeptAttributes) | (former & kKeptAttributes));
    return {};
}

}  // namespace

std::error_code SaveFileContents(const std::string& path, std::string_view bytes)
{
    if (const std::string device = DeviceOf(path); !device.empty()) {
        // The null device and the console mean what they say; any other device is no place for a report.
        if (device != "NUL" && device != "CON")
            return DeviceNameError();
        return WriteStream(path, bytes, false);
    }
    const std::string target = FollowLink(path);
    const DWORD former = GetFileAttributesW(SystemPath(target).c_str());
    if (former == INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_FILE_NOT_FOUND)
        return LastSystemError();
    if (former != INVALID_FILE_ATTRIBUTES && (former & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::make_error_code(std::errc::is_a_directory);
    // A read-only file is one its owner asked to keep: refused as Windows refuses to write it.
    if (former != INVALID_FILE_ATTRIBUTES && (former & FILE_ATTRIBUTE_READONLY) != 0)
        return SystemError(ERROR_ACCESS_DENIED);
    // Asked first, so that a folder that is missing or no folder is told as such, not as a file that cannot be made.
    const std::string folder = FolderOf(target);
    if (const std::error_code error = FolderError(folder))
        return error;
    TemporaryFile file(folder);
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
