#pragma once
// A new folder of the test's own under the system's temporary folder (or a given one), on either system.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testing_support {

// Makes a folder named `prefix` and random letters in `parent` (empty: the temporary folder), only its owner's, never
// one that exists already; an empty path when none could be made.
inline std::filesystem::path MakeUniqueFolder(const std::string& prefix, const std::filesystem::path& parent = {})
{
    namespace fs = std::filesystem;
    std::random_device random;
    std::error_code error;
    const fs::path temporary = parent.empty() ? fs::temp_directory_path(error) : parent;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        char suffix[9];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        const fs::path folder = temporary / (prefix + suffix);
        if (fs::create_directory(folder, error)) {
            fs::permissions(folder, fs::perms::owner_all, error);
            return folder;
        }
    }
    return {};
}

}  // namespace testing_support
