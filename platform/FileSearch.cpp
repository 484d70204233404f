/*
 * Keeps matching folder entries in a compact list, orders them and hands them out one at a time.
 * Names lie end to end in one string, and each entry refers to its name by offset and length
 * beside a numeric sort key. A listing is forgotten, filled by Keep, then ordered by SortKept
 * before FindNextFile steps through it. Matching and ordering both ignore ASCII case, but ordering
 * has a final tie-break on the bytes.
 */
#include "platform/FileSearch.h"

#include <algorithm>

namespace {

constexpr std::size_t kKeyBytes = sizeof(std::uint64_t);

char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds to upper case, unlike FoldCase, and this shows in the order: "_" (0x5F) sorts after every
// letter, where lower case would put it before them.
unsigned char OrderByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// The first kKeyBytes order bytes, the first one highest; a shorter name is padded with zeros, which no name holds.
std::uint64_t OrderKey(std::string_view name)
{
    std::uint64_t key = 0;
    // "a.rec" becomes 0x412E524543000000. Having the first byte highest makes comparing two keys
    // agree with CompareNames whenever the keys differ.
    for (std::size_t i = 0; i < kKeyBytes; ++i) key = (key << 8) | (i < name.size() ? OrderByte(name[i]) : 0u);
    return key;
}

// "*" and a plain tail, as in "*.rec": the common case of every scan.
bool IsTailPattern(std::string_view pattern)
{
    // "*" alone qualifies too: its tail is empty and every name ends with it.
    return !pattern.empty() && pattern.front() == '*' && pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool EndsWithFolded(std::string_view name, std::string_view tail)
{
    // Also keeps the subtraction below from wrapping around.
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

void FileSearch::Forget()
{
    m_names.clear();
    m_entries.clear();
    m_next = 0;
}

void FileSearch::Keep(std::string_view name, bool listedRegular)
{
    // The offset is taken before the name is appended. An offset stays valid when m_names grows
    // and moves its memory, which a pointer would not.
    m_entries.push_back(Entry{OrderKey(name), static_cast<std::uint32_t>(m_names.size()),
                              static_cast<std::uint16_t>(name.size()), listedRegular});
    m_names += name;
}

void FileSearch::SortKept(std::size_t maxEntries)
{
    const auto before = [this](const Entry& a, const Entry& b) {
        if (a.key != b.key)
            return a.key < b.key;
        // Equal keys mean only that the first eight bytes agree but for case, so the whole names
        // decide.
        return CompareNames(NameOf(a), NameOf(b)) < 0;
    };
    // Only the entries that will be visited need an order among themselves.
    if (m_entries.size() > maxEntries) {
        const auto end = m_entries.begin() + static_cast<std::ptrdiff_t>(maxEntries);
        // Brings the first maxEntries names in order to the front, in no particular order among
        // themselves; the rest is cut off before the sort.
        std::nth_element(m_entries.begin(), end, m_entries.end(), before);
        m_entries.erase(end, m_entries.end());
    }
    std::sort(m_entries.begin(), m_entries.end(), before);
}

bool FileSearch::FindNextFile()
{
    if (m_next >= m_entries.size()) {
        // Past the last entry the current name is emptied, so the last file's name does not
        // linger; further calls keep returning false.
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
    // The shortcut must give the same answer as the general loop below, since it only spares time.
    if (IsTailPattern(pattern))
        return EndsWithFolded(name, pattern.substr(1));
    // Greedy match with one backtrack point: linear enough for file names.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so a "*" in the pattern is a wildcard even where
        // the name holds a "*". It first matches nothing.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the latest "*" takes one more byte and matching resumes after it. For
            // "abxbc" against "a*bc", "b" matches but "x" is not "c"; the star then grows to "bx"
            // and the final "bc" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what remains of the pattern may only be stars, which match nothing.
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
    // Names equal but for case: "A.rec" comes before "a.rec", and only identical names give 0.
    return a.compare(b);
}
