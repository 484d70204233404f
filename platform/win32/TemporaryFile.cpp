#include "platform/win32/TemporaryFile.h"

#include <windows.h>

#include <array>
#include <cstring>

#include "platform/win32/SystemError.h"

namespace {

// GetTempFileNameA writes the folder, a separator, the name (11 characters) and a zero into MAX_PATH bytes; Wine does
// not refuse a folder that leaves no room for them, but writes a name cut short without its zero and makes that file:
// such a folder is refused before it is asked.
constexpr std::size_t kNameRoom = 14;

}  // namespace

TemporaryFile::TemporaryFile(const std::string& folder)
{
    if (folder.size() > MAX_PATH - kNameRoom) {
        m_error = SystemError(ERROR_FILENAME_EXCED_RANGE);
        return;
    }
    std::array<char, MAX_PATH> name{};
    if (GetTempFileNameA(folder.c_str(), "zen", 0, name.data()) == 0) {
        m_error = LastSystemError();
        return;
    }
    m_path.assign(name.data(), strnlen(name.data(), name.size()));
}

TemporaryFile::~TemporaryFile()
{
    if (!m_path.empty())
        DeleteFileA(m_path.c_str());
}
