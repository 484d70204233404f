#pragma once
// Sees whether anything opened an entry: the system reports each open of the watched file, pipe or device, so a test
// can show that a pipe was never opened, not only that nothing was read from it.

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <string>

namespace testing_support {

class OpenWatch {
public:
    // Watches what `path` leads to.
    explicit OpenWatch(const std::string& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    [[nodiscard]] bool isWatching() const { return m_watch >= 0; }

    // True when the entry was opened since the watch began or since the last call.
    [[nodiscard]] bool SawOpen()
    {
        std::array<char, 4096> events{};
        bool seen = false;
        while (::read(m_fd, events.data(), events.size()) > 0) seen = true;
        return seen;
    }

private:
    int m_fd;
    int m_watch = -1;
};

}  // namespace testing_support
