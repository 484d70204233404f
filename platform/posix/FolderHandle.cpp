/*
 * Keeps one folder open by its descriptor, so that entries are removed relative to that folder
 * even when its path has since come to lead elsewhere.
 */
#include "platform/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

}  // namespace

FolderHandle::~FolderHandle()
{
    Close();
}

std::error_code FolderHandle::Open(const std::string& path)
{
    // Closing first means that a failed open leaves no former folder or path behind.
    Close();
    m_descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        return LastError();
    m_path = path;
    m_bOpen = true;
    return {};
}

void FolderHandle::Close()
{
    if (IsOpen())
        ::close(std::exchange(m_descriptor, -1));
    m_path.clear();
    m_bOpen = false;
}

std::error_code FolderHandle::RemoveEntry(const std::string& name) const
{
    if (!IsOpen())
        return std::make_error_code(std::errc::bad_file_descriptor);
    // Without flags unlinkat refuses to remove a directory.
    return ::unlinkat(m_descriptor, name.c_str(), 0) == 0 ? std::error_code() : LastError();
}
