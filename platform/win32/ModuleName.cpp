#include "platform/win32/ModuleName.h"

#include <windows.h>

#include <array>

std::string ExecutableName()
{
    std::array<char, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::string name(path.data(), length);
    name = name.substr(name.find_last_of("\\/:") + 1);
    return name.substr(0, name.rfind('.'));
}
