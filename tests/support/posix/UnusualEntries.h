#pragma once
// Entries that are no regular file, for tests that make sure nothing ever waits on them: named pipes with or without a
// writer, and a standard input that is a pipe nobody writes to, so that a read of /dev/stdin would block for good.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// Makes a named pipe; false when it cannot be made.
inline bool MakeFifo(const std::string& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// Holds a named pipe open for writing while it lives, writing nothing: a reader that waits for data waits for good.
class FifoWriter {
public:
    explicit FifoWriter(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
    ~FifoWriter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Replaces standard input with a pipe whose write end it holds open, and puts the old one back at its end.
class ScopedSilentStdin {
public:
    ScopedSilentStdin()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        m_writeEnd = ends[1];
        // With standard input closed the pipe's read end already is descriptor 0.
        if (ends[0] != STDIN_FILENO) {
            m_savedStdin = ::dup(STDIN_FILENO);
            ::dup2(ends[0], STDIN_FILENO);
            ::close(ends[0]);
        }
    }
    ~ScopedSilentStdin()
    {
        if (m_writeEnd < 0)
            return;
        if (m_savedStdin >= 0) {
            ::dup2(m_savedStdin, STDIN_FILENO);
            ::close(m_savedStdin);
        } else {
            ::close(STDIN_FILENO);
        }
        ::close(m_writeEnd);
    }
    ScopedSilentStdin(const ScopedSilentStdin&) = delete;
    ScopedSilentStdin& operator=(const ScopedSilentStdin&) = delete;

    [[nodiscard]] bool isActive() const { return m_writeEnd >= 0; }

private:
    int m_savedStdin = -1;
    int m_writeEnd = -1;
};

}  // namespace testing_support
