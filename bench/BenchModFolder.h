#pragma once
// What the scan benchmarks share: a mod folder of 1024 record files with names of every form, and the floor's scan,
// the plainest listing and reading of the same files that a program could do.

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ModFolder.h"

namespace bench {

inline constexpr int kRecordFiles = 1024;

// Names of every form: short, Pennantrun and Stuntplay, both physics.
inline std::string RecordName(int i)
{
    const char* physics = i % 2 ? "cpm" : "vq3";
    const std::string map = "map" + std::to_string(i);
    switch (i % 4) {
        case 0:
            return map + "_ks_" + physics + ".rec";
        case 1:
            return map + "_pr_" + physics + "_" + std::to_string(i % 8) + ".rec";
        case 2:
            return map + "_route" + std::to_string(i % 5) + "_sp_" + physics + "_" + std::to_string(i % 8) + ".rec";
        default:
            return map + "_mks_" + physics + ".rec";
    }
}

// A throw-away mod folder holding kRecordFiles record files, removed with the object.
class BenchModFolder {
public:
    BenchModFolder()
    {
        for (int i = 0; i < kRecordFiles; ++i)
            m_mod.Write(RecordName(i), testing_support::RecordBlock(i * 997) + std::string(60, 'x'));
    }

    [[nodiscard]] std::string path() const { return m_mod.path(); }
    [[nodiscard]] std::string records() const { return m_mod.Records().string(); }

private:
    testing_support::ModFolder m_mod;
};

// Lists the folder, keeps the names ending in ".rec" in any case, and reads the first 1024 bytes of each relative to
// the open folder; calls onFile(name, bytes, count) for each. Returns the number of files read.
template <class OnFile>
int ListAndRead(const std::string& folder, OnFile onFile)
{
    std::array<char, 1024> buffer{};
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    int files = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length < 4 || strcasecmp(entry->d_name + length - 4, ".rec") != 0)
            continue;
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        const ssize_t count = fd < 0 ? 0 : read(fd, buffer.data(), buffer.size());
        if (fd >= 0)
            close(fd);
        onFile(entry->d_name, buffer.data(), count);
        ++files;
    }
    closedir(dir);
    return files;
}

}  // namespace bench
