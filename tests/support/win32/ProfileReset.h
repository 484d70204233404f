#pragma once
// The test program's own registry profile (HKEY_CURRENT_USER\Software\Tor`Vel\<test program>), emptied by a test
// that needs a first start; each test program has a key of its own, and CTest runs no two tests of one program at once.

#include <windows.h>

#include <string>

#include "platform/Profile.h"

namespace testing_support {

inline std::string ProfileKey()
{
    return Profile::FilePath().substr(std::string("HKEY_CURRENT_USER\\").size());
}

inline void ResetProfile()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, ProfileKey().c_str());
}

// Whether the profile holds the value at all, of whatever type.
inline bool ProfileHasValue(const char* section, const char* entry)
{
    const std::string key = ProfileKey() + '\\' + section;
    return RegGetValueA(HKEY_CURRENT_USER, key.c_str(), entry, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace testing_support
