#pragma once
// What the scan benchmarks share: a mod folder of 1024 record files with names of every form (BenchRecordFolder.h),
// and the floor's scan on Linux, the plainest listing and reading of the same files that a program could do.

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "bench/BenchRecordFolder.h"

namespace bench {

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
