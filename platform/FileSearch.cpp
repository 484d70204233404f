#include "platform/FileSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/FolderHandle.h"

namespace {

constexpr std::size_t kKeyBytes = sizeof(std::uint64_t);

char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

unsigned char OrderByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// The first kKeyBytes order bytes, the first one highest; a shorter name is padded with zeros, which no name holds.
std::uint64_t OrderKey(std::string_view name)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < kKeyBytes; ++i) key = (key << 8) | (i < name.size() ? OrderByte(name[i]) : 0u);
    return key;
}

// "*" and a plain tail, as in "*.rec": the common case of every scan.
bool IsTailPattern(std::string_view pattern)
{
    return !pattern.empty() && pattern.front() == '*' && pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool EndsWithFolded(std::string_view name, std::string_view tail)
{
    if (name.size() < tail.size())
        return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (FoldCase(tail[i]) != FoldCase(end[i]))
            return false;
    }
    return true;
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

}  // namespace

std::error_code FileSearch::FindFile(const FolderHandle& folder, std::string_view pattern, std::size_t maxEntries)
{
    m_names.clear();
    m_entries.clear();
    m_next = 0;
    // A listing of its own, so that the folder handle's position is never moved.
    const int descriptor = ::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return LastError();
    DIR* dir = ::fdopendir(descriptor);
    if (dir == nullptr) {
        const std::error_code error = LastError();
        ::close(descriptor);
        return error;
    }
    const bool tailPattern = IsTailPattern(pattern);
    const std::string_view tail = tailPattern ? pattern.substr(1) : std::string_view();
    // readdir tells its end from a failure only by errno, which keeping a name may have set.
    for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0) {
        const std::string_view name(entry->d_name);
        if (tailPattern ? EndsWithFolded(name, tail) : MatchesWildcard(name, pattern))
            Keep(name, entry->d_type == DT_REG);
    }
    const std::error_code error = errno != 0 ? LastError() : std::error_code();
    ::closedir(dir);
    if (error) {
        m_entries.clear();
        return error;
    }
    SortKept(maxEntries);
    return {};
}

void FileSearch::Keep(std::string_view name, bool listedRegular)
{
    m_entries.push_back(Entry{OrderKey(name), static_cast<std::uint32_t>(m_names.size()),
                              static_cast<std::uint16_t>(name.size()), listedRegular});
    m_names += name;
}

void FileSearch::SortKept(std::size_t maxEntries)
{
    const auto before = [this](const Entry& a, const Entry& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return CompareNames(NameOf(a), NameOf(b)) < 0;
    };
    // Only the entries that will be visited need an order among themselves.
    if (m_entries.size() > maxEntries) {
        const auto end = m_entries.begin() + static_cast<std::ptrdiff_t>(maxEntries);
        std::nth_element(m_entries.begin(), end, m_entries.end(), before);
        m_entries.erase(end, m_entries.end());
    }
    std::sort(m_entries.begin(), m_entries.end(), before);
}

bool FileSearch::FindNextFile()
{
    if (m_next >= m_entries.size()) {
        m_fileName.clear();
        m_bListedRegular = false;
        return false;
    }
    const Entry& entry = m_entries[m_next++];
    m_fileName.assign(NameOf(entry));
    m_bListedRegular = entry.listedRegular;
    return true;
}

std::string_view FileSearch::TitleOf(std::string_view fileName)
{
    // "." is never the second byte of a double-byte character, so a plain search is multibyte-safe.
    return fileName.substr(0, fileName.rfind('.'));
}

bool FileSearch::MatchesWildcard(std::string_view name, std::string_view pattern)
{
    if (IsTailPattern(pattern))
        return EndsWithFolded(name, pattern.substr(1));
    // Greedy match with one backtrack point: linear enough for file names.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int FileSearch::CompareNames(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = OrderByte(a[i]);
        const unsigned char y = OrderByte(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}
