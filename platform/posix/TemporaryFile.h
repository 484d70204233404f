#pragma once
// The file that holds a save's new contents until they are complete, made in the target's own folder: unnamed where
// the system allows it (so that nothing is left behind even when the process is killed), else under a random name
// created exclusively, which the file loses again unless it took the target's place.

#include <string>
#include <system_error>

class TemporaryFile {
public:
    // Makes the file in the open folder `folder`, which the caller keeps open while this lives, with the permission
    // bits `mode` as narrowed by the umask. See error().
    TemporaryFile(int folder, unsigned mode);
    // Closes the file; one that still has a temporary name is removed relative to the folder, so even a folder moved
    // meanwhile keeps nothing of it.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The system's error when the file could not be made; nothing when it was.
    [[nodiscard]] std::error_code error() const { return m_error; }
    // The open file, for writing.
    [[nodiscard]] int descriptor() const { return m_fd; }

    // Gives the file the name `name` in its folder, in place of whatever has that name; the system's error on failure.
    [[nodiscard]] std::error_code TakeName(const std::string& name);

private:
    [[nodiscard]] std::error_code LinkAs(const std::string& name) const;
    [[nodiscard]] std::error_code LinkUnderRandomName();

    int m_folder;
    int m_fd = -1;
    // The temporary name while the file has one; empty while it is unnamed and once it has taken the target's name.
    std::string m_name;
    std::error_code m_error;
};
