#include "platform/win32/TemporaryFile.h"

#include <windows.h>

#include <array>

#include "platform/win32/SystemError.h"

TemporaryFile::TemporaryFile(const std::string& folder)
{
    std::array<char, MAX_PATH> name{};
    if (GetTempFileNameA(folder.c_str(), "zen", 0, name.data()) == 0) {
        m_error = LastSystemError();
        return;
    }
    m_path = name.data();
}

TemporaryFile::~TemporaryFile()
{
    if (!m_path.empty())
        DeleteFileA(m_path.c_str());
}
