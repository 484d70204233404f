#include "platform/FileSearch.h"

namespace {

constexpr char kSeparator = '/';

char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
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

}  // namespace

FileSearch::~FileSearch()
{
    Close();
}

bool FileSearch::FindFile(const std::string& pattern)
{
    Close();
    const std::size_t slash = pattern.rfind(kSeparator);
    m_folder = slash == std::string::npos ? std::string(".") : pattern.substr(0, slash);
    m_pattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    m_bTailPattern = IsTailPattern(m_pattern);
    m_dir = opendir(m_folder.empty() ? "/" : m_folder.c_str());
    return m_dir != nullptr;
}

bool FileSearch::FindNextFile()
{
    if (!m_dir)
        return false;
    const std::string_view tail = m_bTailPattern ? std::string_view(m_pattern).substr(1) : std::string_view();
    while (const dirent* entry = readdir(m_dir)) {
        const std::string_view name(entry->d_name);
        if (m_bTailPattern ? EndsWithFolded(name, tail) : MatchesWildcard(name, m_pattern)) {
            m_fileName.assign(name);
            m_bListedRegular = entry->d_type == DT_REG;
            return true;
        }
    }
    m_fileName.clear();
    m_bListedRegular = false;
    return false;
}

void FileSearch::Close()
{
    if (m_dir) {
        closedir(m_dir);
        m_dir = nullptr;
    }
}

std::string FileSearch::GetFilePath() const
{
    return m_folder + kSeparator + m_fileName;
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
