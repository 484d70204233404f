#pragma once
// An open folder. On Linux it is held so that its entries are reached through it and not through its path again: a
// folder renamed, moved or swapped for a link since it was opened changes nothing about which entries these calls
// reach, and the length of its path no longer matters. On Windows, whose file calls take paths, it is its path,
// checked to be a folder when opened, and held by nothing, so that the user may still rename or remove it.

#include <string>
#include <system_error>

class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Lets go of the folder held and opens the folder `path` (a link to one is followed); the system's error when it
    // cannot, and then none is held.
    [[nodiscard]] std::error_code Open(const std::string& path);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_bOpen; }

    // Removes the entry `name` of the folder: a file or a link (never what it leads to), never a folder. The system's
    // error on failure; bad_file_descriptor when no folder is held.
    [[nodiscard]] std::error_code RemoveEntry(const std::string& name) const;

    // The path the folder was opened by, for the file services of a system that reaches entries by path; empty when
    // no folder is held.
    [[nodiscard]] const std::string& Path() const { return m_path; }
    // The system's descriptor, for the file services of a system that reaches entries through the open folder; -1 when
    // no folder is held, and always on a system that has no such descriptors.
    [[nodiscard]] int Descriptor() const { return m_descriptor; }

private:
    std::string m_path;
    int m_descriptor = -1;
    bool m_bOpen = false;
};
