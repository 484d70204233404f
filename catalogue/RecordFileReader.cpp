#include "catalogue/RecordFileReader.h"

#include <fcntl.h>
#include <unistd.h>

RecordBuffer ReadRecordFileBlock(const std::string& path)
{
    RecordBuffer buffer{};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return buffer;
    // One read is enough: the block sits in the first 40 bytes, and a short read leaves zeros behind.
    if (::read(fd, buffer.data(), buffer.size()) < 0)
        buffer.fill(0);
    ::close(fd);
    return buffer;
}
