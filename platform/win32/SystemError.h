#pragma once
// Windows' error codes as std::error_code: the message is FormatMessageA's sentence for the code (its line end
// left off, so that it reads inside a line), and the common codes compare equal to their std::errc conditions, so
// that shared code can tell a missing file from other failures on either system.

#include <windows.h>

#include <system_error>

[[nodiscard]] const std::error_category& Win32Category();

[[nodiscard]] std::error_code SystemError(DWORD code);
// The calling thread's last error (GetLastError).
[[nodiscard]] std::error_code LastSystemError();

// A file's name that is a device's (COM1, PRN, ...), where the program writes only to files.
[[nodiscard]] std::error_code DeviceNameError();
