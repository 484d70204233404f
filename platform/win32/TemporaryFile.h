#pragma once
// The file that holds a save's new contents until they are complete, made in the target's own folder under a name
// the system makes unique (GetTempFileNameA), and removed again unless it took the target's place.

#include <string>
#include <system_error>

class TemporaryFile {
public:
    // Makes an empty file in the folder `folder` (a path that ends in a separator, or "."); a folder whose path leaves
    // no room in MAX_PATH for the file's name is refused as too long. See error().
    explicit TemporaryFile(const std::string& folder);
    // Removes the file unless Release() was called.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The system's error when the file could not be made; nothing when it was.
    [[nodiscard]] std::error_code error() const { return m_error; }
    [[nodiscard]] const std::string& path() const { return m_path; }

    // The file has taken another name: nothing is left to remove.
    void Release() { m_path.clear(); }

private:
    std::string m_path;
    std::error_code m_error;
};
