#pragma once
// A copy of the test process, made by fork, that runs one function: for what a test must not do to itself (be killed
// in the middle of a save, give up root, refuse itself a system call). The copy tells the test what it saw through a
// pipe. The test owns it: a copy still running when its ForkedRun ends is killed and reaped.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

class ForkedRun {
public:
    // Runs `body` in the copy. The body may send text to the test through the descriptor it is given; the text it
    // returns is sent last, and then the copy ends.
    explicit ForkedRun(const std::function<std::string(int channel)>& body)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ends[0]);
            Send(ends[1], body(ends[1]));
            ::_exit(0);
        }
        ::close(ends[1]);
        if (m_pid < 0)
            ::close(ends[0]);
        else
            m_channel = ends[0];
    }
    ~ForkedRun()
    {
        Kill();
        if (m_channel >= 0)
            ::close(m_channel);
    }
    ForkedRun(const ForkedRun&) = delete;
    ForkedRun& operator=(const ForkedRun&) = delete;

    [[nodiscard]] bool started() const { return m_channel >= 0; }

    // Sends `text` whole from the copy.
    static void Send(int channel, const std::string& text)
    {
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::write(channel, text.data() + sent, text.size() - sent);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    // What the copy sent, until `count` bytes came or the copy closed its end (by ending).
    std::string Read(std::size_t count = std::string::npos)
    {
        std::string text;
        char buffer[4096];
        while (m_channel >= 0 && text.size() < count) {
            const std::size_t wanted = count == std::string::npos ? sizeof buffer : count - text.size();
            const ssize_t n = ::read(m_channel, buffer, wanted < sizeof buffer ? wanted : sizeof buffer);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    // Waits for the copy's end; true when it ended normally with status 0.
    bool Wait()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Kills the copy at once, wherever it is, and reaps it.
    void Kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_channel = -1;
};

}  // namespace testing_support
