#pragma once
// Removes the test program's own registry profile when made and when gone, so that no test sees another's values.

#include <windows.h>

#include <string>

#include "platform/Profile.h"

class ProfileKeyReset {
public:
    ProfileKeyReset() { Remove(); }
    ~ProfileKeyReset() { Remove(); }
    ProfileKeyReset(const ProfileKeyReset&) = delete;
    ProfileKeyReset& operator=(const ProfileKeyReset&) = delete;

private:
    static void Remove()
    {
        const std::string root = "HKEY_CURRENT_USER\\";
        RegDeleteTreeA(HKEY_CURRENT_USER, Profile::FilePath().substr(root.size()).c_str());
    }
};
