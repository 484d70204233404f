#pragma once
// Folder permissions that bind even when the suite runs as root: file access as a user without root's right to
// bypass them, for the calling thread while a scope lasts. As any other user nothing changes, since permissions
// already bind.

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

// The user and group "nobody" of Debian's base system.
inline constexpr unsigned kNobody = 65534;

// While it lives, the calling thread reaches files as "nobody" (only when run as root): the file system identity is
// the thread's own, so the rest of the test process keeps its rights.
class ScopedOtherFileUser {
public:
    ScopedOtherFileUser() : m_root(::geteuid() == 0)
    {
        if (m_root) {
            ::setfsgid(kNobody);
            ::setfsuid(kNobody);
        }
    }
    ~ScopedOtherFileUser()
    {
        if (m_root) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    ScopedOtherFileUser(const ScopedOtherFileUser&) = delete;
    ScopedOtherFileUser& operator=(const ScopedOtherFileUser&) = delete;

    // True when file access now goes through permissions.
    [[nodiscard]] static bool IsActive() { return ::setfsuid(static_cast<uid_t>(-1)) != 0; }

private:
    bool m_root;
};

}  // namespace testing_support
