// The floor of `zentrik --report -`: the plainest C++ program that lists and reads the same records folder and writes
// the same report text to standard output with one write. It is linked against the libraries zentrik links, loaded
// whether used or not, so that both pay the same for loading them. The text comes ready made from a file.
// Usage: zentrik_report_floor <records folder> <report text file>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "bench/BenchModFolder.h"

namespace {

std::string ReadWhole(const char* path)
{
    std::string text;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
        if (fd >= 0)
            close(fd);
        return text;
    }
    text.resize(static_cast<std::size_t>(status.st_size));
    const ssize_t count = read(fd, text.data(), text.size());
    close(fd);
    text.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string text = ReadWhole(argv[2]);
    const int files = bench::ListAndRead(argv[1], [](const char*, const char*, long) {});
    if (files == 0 || text.empty())
        return 1;
    return write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
}
