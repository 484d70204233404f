#include "platform/win32/EntryPath.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/CodePage.h"
#include "platform/PathSyntax.h"

namespace {

constexpr std::string_view kLongPrefix = "\\\\?\\";
constexpr std::string_view kLongUncPrefix = "\\\\?\\UNC\\";

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// True when the last character of `path` is a separator, not the second byte of a double-byte character.
bool EndsInSeparator(std::string_view path)
{
    return !path.empty() && IsSeparator(path.back()) && FindLastNameBreak(path) == path.size() - 1;
}

bool IsDriveRoot(std::string_view path)
{
    return path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
           path[1] == ':' && IsSeparator(path[2]);
}

// `rest` made of its names joined by "\": "." and empty names dropped, ".." taking the name before it away.
std::string ResolvedNames(std::string_view rest)
{
    // "/" is below every second byte of the double-byte code pages, so it is a separator wherever it stands.
    std::string path(rest);
    for (char& c : path) c = c == '/' ? '\\' : c;
    const CodePage codePage = CodePage::Current();
    std::vector<std::string_view> names;
    const std::string_view all = path;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(codePage.Find(all, '\\', start), all.size());
        const std::string_view name = all.substr(start, end - start);
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty())
            joined += '\\';
        joined += name;
    }
    if (EndsInSeparator(rest) && !joined.empty())
        joined += '\\';
    return joined;
}

// `path` itself, or in the long form when it is too long for the short one (see SystemPath).
std::string LongForm(const std::string& path)
{
    const std::string_view view = path;
    if (path.size() < MAX_PATH || view.substr(0, kLongPrefix.size()) == kLongPrefix)
        return path;
    if (IsDriveRoot(view))
        return std::string(kLongPrefix) + path.substr(0, 2) + '\\' + ResolvedNames(view.substr(3));
    // "\\server\share\...", not a device's "\\.\" path.
    if (IsSeparator(view[0]) && IsSeparator(view[1]) && view[2] != '.' && view[2] != '?')
        return std::string(kLongUncPrefix) + ResolvedNames(view.substr(2));
    return path;
}

std::wstring WideText(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

}  // namespace

std::string EntryPath(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (!path.empty() && !EndsInSeparator(path) && path.back() != ':')
        path += '\\';
    path += name;
    return path;
}

std::string WithoutTrailingSeparators(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && EndsInSeparator(trimmed) && trimmed[trimmed.size() - 2] != ':') trimmed.pop_back();
    return trimmed;
}

std::wstring SystemPath(const std::string& path)
{
    return WideText(LongForm(path));
}

std::string AnsiText(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), length, nullptr, nullptr);
    ansi.pop_back();
    return ansi;
}
