#pragma once
// A private temporary folder for real files, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/UniqueFolder.h"

class TempFolder {
public:
    // In the temporary folder unless `parent` names another.
    explicit TempFolder(const std::filesystem::path& parent = {})
        : m_path(testing_support::MakeUniqueFolder("zentrik-test-", parent))
    {
        if (m_path.empty())
            ADD_FAILURE() << "cannot create a temporary folder";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::string PathOf(const std::string& name) const { return (m_path / name).string(); }

    // Writes the bytes exactly as given and returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(m_path / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return PathOf(name);
    }

private:
    std::filesystem::path m_path;
};
