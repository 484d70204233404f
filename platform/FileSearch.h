#pragma once
// Folder search for a wildcard pattern: the entries of the pattern's folder whose names match its last part
// case-insensitively, in the order the file system returns them, directories included.

#include <dirent.h>

#include <string>
#include <string_view>

class FileSearch {
public:
    FileSearch() = default;
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;
    ~FileSearch();

    // Starts a search for "folder/pattern" ('*' and '?' as wildcards); false when the folder cannot be listed.
    bool FindFile(const std::string& pattern);
    // Moves to the next matching entry; false when there is none (or no search is open).
    bool FindNextFile();
    void Close();

    // Names of the current entry: with extension, the folder joined with the name, the name without its last extension.
    [[nodiscard]] const std::string& GetFileName() const { return m_fileName; }
    [[nodiscard]] std::string GetFilePath() const;
    [[nodiscard]] std::string_view GetFileTitle() const { return TitleOf(m_fileName); }
    // True when the listing itself called the current entry a regular file (not a link, pipe, device or folder, and
    // not an entry of unknown type).
    [[nodiscard]] bool IsListedRegularFile() const { return m_bListedRegular; }
    // The open folder, for opening its entries relative to it; -1 when no search is open.
    [[nodiscard]] int FolderDescriptor() const { return m_dir ? dirfd(m_dir) : -1; }

    // The name without its last extension: everything before the last "."; the whole name if it has none.
    [[nodiscard]] static std::string_view TitleOf(std::string_view fileName);

    // ASCII letters match either case; every other byte matches only itself.
    [[nodiscard]] static bool MatchesWildcard(std::string_view name, std::string_view pattern);

private:
    DIR* m_dir = nullptr;
    std::string m_folder;
    std::string m_pattern;
    bool m_bTailPattern = false;
    std::string m_fileName;
    bool m_bListedRegular = false;
};
