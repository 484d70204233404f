#pragma once
// Folder search for a wildcard pattern: the entries of an open folder whose names match the pattern
// case-insensitively, directories included. On Linux they are visited in name order, so that two searches of an
// unchanged folder agree and a list shows its files as the players' usual file system lists them; on Windows the
// system's search (FindFirstFileA) finds them, its matches on short 8.3 names left out, and they are visited in the
// order it gives.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class FolderHandle;

class FileSearch {
public:
    static constexpr std::size_t kAllEntries = std::numeric_limits<std::size_t>::max();

    // Lists `folder` for the entries whose names match `pattern` ('*' and '?' as wildcards) and keeps the first
    // `maxEntries` of them in the visiting order; the system's error when the folder cannot be listed, and then none
    // is kept.
    [[nodiscard]] std::error_code FindFile(const FolderHandle& folder, std::string_view pattern,
                                           std::size_t maxEntries = kAllEntries);
    // Moves to the next entry kept; false when there is none.
    bool FindNextFile();

    // Names of the current entry: with extension, and without its last extension.
    [[nodiscard]] const std::string& GetFileName() const { return m_fileName; }
    [[nodiscard]] std::string_view GetFileTitle() const { return TitleOf(m_fileName); }
    // True when the listing itself called the current entry a regular file (not a link, pipe, device or folder, and
    // not an entry of unknown type).
    [[nodiscard]] bool IsListedRegularFile() const { return m_bListedRegular; }

    // The name without its last extension: everything before the last "."; the whole name if it has none.
    [[nodiscard]] static std::string_view TitleOf(std::string_view fileName);

    // ASCII letters match either case; every other byte matches only itself.
    [[nodiscard]] static bool MatchesWildcard(std::string_view name, std::string_view pattern);

    // The name order, negative, zero or positive as strcmp: bytes compared as unsigned with ASCII letters upper-cased,
    // then the shorter name first; names equal but for case by their own bytes, so that no two names tie.
    [[nodiscard]] static int CompareNames(std::string_view a, std::string_view b);

private:
    // One kept name: where it lies in m_names, and its first eight bytes upper-cased as one number, which orders
    // nearly every pair of names without looking at their bytes again.
    struct Entry {
        std::uint64_t key;
        std::uint32_t offset;
        std::uint16_t length;
        bool listedRegular;
    };

    // Forgets every entry kept, for a new listing.
    void Forget();
    void Keep(std::string_view name, bool listedRegular);
    void SortKept(std::size_t maxEntries);
    [[nodiscard]] std::string_view NameOf(const Entry& entry) const
    {
        return {m_names.data() + entry.offset, entry.length};
    }

    std::string m_names;
    std::vector<Entry> m_entries;
    std::size_t m_next = 0;
    std::string m_fileName;
    bool m_bListedRegular = false;
};
