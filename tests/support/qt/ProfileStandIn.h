#pragma once
// Puts something other than a usable profile where a profile file belongs, for one test: a named pipe (with or
// without a writer that never writes), a folder, or a plain file where the profile's folder belongs, which no one,
// root included, can make a file in. What was there is kept aside and put back when the stand-in goes.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "support/posix/UnusualEntries.h"

namespace testing_support {

enum class ProfileKind { Pipe, PipeWithWriter, Folder, FileForItsFolder };

class ProfileStandIn {
public:
    ProfileStandIn(std::filesystem::path file, ProfileKind kind) : m_file(std::move(file))
    {
        namespace fs = std::filesystem;
        const fs::path folder = m_file.parent_path();
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder))) {
            fs::rename(folder, Aside(), error);
            if (error)
                return;
            m_movedAside = true;
        }
        if (kind == ProfileKind::FileForItsFolder) {
            std::ofstream(folder) << "a file where the profile's folder belongs\n";
            m_made = fs::is_regular_file(folder);
            return;
        }
        if (!fs::create_directories(folder, error))
            return;
        if (kind == ProfileKind::Folder) {
            m_made = fs::create_directory(m_file, error);
            return;
        }
        m_made = MakeFifo(m_file.string());
        if (m_made && kind == ProfileKind::PipeWithWriter) {
            m_writer.emplace(m_file.string());
            m_made = m_writer->isOpen();
        }
    }
    ~ProfileStandIn()
    {
        std::error_code ignored;
        m_writer.reset();
        std::filesystem::remove_all(m_file.parent_path(), ignored);
        if (m_movedAside)
            std::filesystem::rename(Aside(), m_file.parent_path(), ignored);
    }
    ProfileStandIn(const ProfileStandIn&) = delete;
    ProfileStandIn& operator=(const ProfileStandIn&) = delete;

    [[nodiscard]] bool made() const { return m_made; }

private:
    [[nodiscard]] std::filesystem::path Aside() const
    {
        std::filesystem::path aside = m_file.parent_path();
        aside += ".aside";
        return aside;
    }

    std::filesystem::path m_file;
    bool m_movedAside = false;
    bool m_made = false;
    std::optional<FifoWriter> m_writer;
};

}  // namespace testing_support
