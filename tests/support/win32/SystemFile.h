#pragma once
// Files reached by the system's own wide calls, for tests that check what the program left on the disk without its
// help: by a path in the ANSI code page, of any length.

#include <windows.h>

#include <string>

namespace testing_support {

// `path`, whose bytes are in the ANSI code page, as a wide path; in the long form ("\\?\"), which takes a path of any
// length, when `longForm` is set.
inline std::wstring WidePath(const std::string& path, bool longForm = false)
{
    const std::string whole = longForm ? "\\\\?\\" + path : path;
    const int length = MultiByteToWideChar(CP_ACP, 0, whole.data(), static_cast<int>(whole.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, whole.data(), static_cast<int>(whole.size()), wide.data(), length);
    return wide;
}

// The first 64 KiB of the file `path` (see WidePath); "(missing)" when it cannot be opened.
inline std::string ReadSystemFile(const std::string& path, bool longForm = false)
{
    const HANDLE file = CreateFileW(WidePath(path, longForm).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(missing)";
    std::string bytes(65536, '\0');
    DWORD count = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr);
    CloseHandle(file);
    bytes.resize(count);
    return bytes;
}

// Makes the file `path` (see WidePath), which must be new, with `bytes` in it; false when it cannot.
inline bool WriteSystemFile(const std::string& path, const std::string& bytes, bool longForm = false)
{
    const HANDLE file =
        CreateFileW(WidePath(path, longForm).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD count = 0;
    const bool written =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
    return CloseHandle(file) && written;
}

}  // namespace testing_support
