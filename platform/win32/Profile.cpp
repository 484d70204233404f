// The profile on Windows: the registry, HKEY_CURRENT_USER\Software\Tor`Vel\<executable's name>, one key per section,
// texts as REG_SZ and bytes as REG_BINARY. A value of another type reads as missing.
#include "platform/Profile.h"

#include <windows.h>

#include <utility>

#include "platform/win32/ModuleName.h"
#include "platform/win32/SystemError.h"

namespace {

constexpr const char* kUserRoot = "HKEY_CURRENT_USER\\";

std::optional<ProfileError>& PendingWriteError()
{
    static std::optional<ProfileError> error;
    return error;
}

// The application's key below HKEY_CURRENT_USER.
std::string ApplicationKey()
{
    return std::string("Software\\") + Profile::kOrganisation + '\\' + ExecutableName();
}

std::string SectionKey(const char* section)
{
    return ApplicationKey() + '\\' + section;
}

// The value's bytes when it has the type `type`; nothing when it is missing, of another type or cannot be read.
std::optional<std::string> ReadValue(const char* section, const char* entry, DWORD type)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> value;
    DWORD found = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, entry, nullptr, &found, nullptr, &size) == ERROR_SUCCESS && found == type) {
        std::string bytes(size, '\0');
        if (RegQueryValueExA(key, entry, nullptr, &found, reinterpret_cast<BYTE*>(bytes.data()), &size) ==
                ERROR_SUCCESS &&
            found == type) {
            bytes.resize(size);
            value = std::move(bytes);
        }
    }
    RegCloseKey(key);
    return value;
}

// Stores the value at once; the first failure is kept for TakeWriteError.
void WriteValue(const char* section, const char* entry, DWORD type, const void* bytes, std::size_t size)
{
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExA(key, entry, 0, type, static_cast<const BYTE*>(bytes), static_cast<DWORD>(size));
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS && !PendingWriteError())
        PendingWriteError() = ProfileError{Profile::FilePath(), SystemError(static_cast<DWORD>(status)).message()};
}

}  // namespace

std::string Profile::FilePath()
{
    return kUserRoot + ApplicationKey();
}

std::optional<ProfileError> Profile::ReadError()
{
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExA(HKEY_CURRENT_USER, ApplicationKey().c_str(), 0, KEY_READ, &key);
    if (status == ERROR_SUCCESS) {
        RegCloseKey(key);
        return std::nullopt;
    }
    if (status == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    return ProfileError{FilePath(), SystemError(static_cast<DWORD>(status)).message()};
}

std::string Profile::GetString(const char* section, const char* entry)
{
    std::string text = ReadValue(section, entry, REG_SZ).value_or(std::string());
    // The stored text ends at its terminating zero, which the registry may or may not hold.
    const std::size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

void Profile::WriteString(const char* section, const char* entry, const std::string& value)
{
    WriteValue(section, entry, REG_SZ, value.c_str(), value.size() + 1);
}

std::optional<std::vector<unsigned char>> Profile::GetBinary(const char* section, const char* entry)
{
    const std::optional<std::string> bytes = ReadValue(section, entry, REG_BINARY);
    if (!bytes)
        return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

void Profile::WriteBinary(const char* section, const char* entry, const std::vector<unsigned char>& bytes)
{
    WriteValue(section, entry, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<ProfileError> Profile::TakeWriteError()
{
    return std::exchange(PendingWriteError(), std::nullopt);
}
