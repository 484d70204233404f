/*
 * Wraps Windows error codes in std::error_code, with a category that asks the system for the text
 * and maps common codes to portable conditions. SystemError packs a given code, LastSystemError
 * the thread's last one, and both refer to the one category object from Win32Category. A refused
 * device name has a category of its own, so its value is not read as a Windows code.
 */
#include "platform/win32/SystemError.h"

#include <string>

namespace {

class Win32ErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }

    std::string message(int code) const override
    {
        // The system allocates the buffer and stores its address here, which is why a char** is
        // passed as a char*; LocalFree must release it.
        char* text = nullptr;
        const DWORD length = FormatMessageA(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
            static_cast<DWORD>(code), LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
        // A code without a system text still gets a message, with its number unsigned: a stored -1
        // reads as Error 4294967295.
        if (length == 0 || text == nullptr)
            return "Error " + std::to_string(static_cast<unsigned long>(static_cast<DWORD>(code)));
        std::string sentence(text, length);
        LocalFree(text);
        while (!sentence.empty() && (sentence.back() == '\n' || sentence.back() == '\r' || sentence.back() == ' '))
            sentence.pop_back();
        return sentence;
    }

    std::error_condition default_error_condition(int code) const noexcept override
    {
        switch (static_cast<DWORD>(code)) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
            case ERROR_INVALID_DRIVE:
            case ERROR_BAD_NETPATH:
            case ERROR_BAD_NET_NAME:
                return std::errc::no_such_file_or_directory;
            case ERROR_DIRECTORY:
                return std::errc::not_a_directory;
            case ERROR_ACCESS_DENIED:
                return std::errc::permission_denied;
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION:
                return std::errc::device_or_resource_busy;
            case ERROR_FILE_EXISTS:
            case ERROR_ALREADY_EXISTS:
                return std::errc::file_exists;
            case ERROR_INVALID_NAME:
            case ERROR_INVALID_PARAMETER:
                return std::errc::invalid_argument;
            case ERROR_FILENAME_EXCED_RANGE:
                return std::errc::filename_too_long;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL:
                return std::errc::no_space_on_device;
            default:
                // Other codes keep their number and this category, so they equal no std::errc
                // condition.
                return {code, *this};
        }
    }
};

// The program's own refusal of a device's name, which the system would open as the device.
class DeviceNameCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "device name"; }
    std::string message(int /*code*/) const override { return "the name is a device, not a file"; }
};

}  // namespace

const std::error_category& Win32Category()
{
    // Categories compare by address, so codes are equal only if they share this single object.
    static const Win32ErrorCategory category;
    return category;
}

std::error_code SystemError(DWORD code)
{
    // A code above INT_MAX turns negative here; the category casts it back to DWORD before using
    // it.
    return {static_cast<int>(code), Win32Category()};
}

std::error_code LastSystemError()
{
    // Call this straight after the failure, since a later system call may overwrite the thread's
    // value.
    return SystemError(GetLastError());
}

std::error_code DeviceNameError()
{
    static const DeviceNameCategory category;
    // The value must not be 0, which an error_code treats as no error.
    return {1, category};
}
