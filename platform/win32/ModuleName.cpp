#include "platform/win32/ModuleName.h"

#include <windows.h>

#include <vector>

#include "platform/PathSyntax.h"
#include "platform/win32/LongestPath.h"

std::string ExecutableName()
{
    // Room for the longest path the system has; a name it had to cut short is no name.
    std::vector<char> path(kLongestPath);
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return {};
    const std::string_view name = LastName(std::string_view(path.data(), length));
    return std::string(name.substr(0, name.rfind('.')));
}
