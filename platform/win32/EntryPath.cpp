#include "platform/win32/EntryPath.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace

std::string EntryPath(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (!path.empty() && !IsSeparator(path.back()) && path.back() != ':')
        path += '\\';
    path += name;
    return path;
}

std::string WithoutTrailingSeparators(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && IsSeparator(trimmed.back()) && trimmed[trimmed.size() - 2] != ':') trimmed.pop_back();
    return trimmed;
}
