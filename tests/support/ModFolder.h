#pragma once
// A throw-away mod folder with a records folder, and valid record blocks to fill it with.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/UniqueFolder.h"

namespace testing_support {

// A block that passes the checks: kind 2, the checksum, the time in word 0 and index word 0.
inline std::string RecordBlock(std::int32_t ms)
{
    std::string block(40, '\0');
    block[0] = 2;
    const auto value = static_cast<std::uint32_t>(ms);
    for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(4 + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    unsigned sum = 0;
    for (std::size_t i = 4; i < block.size(); ++i) sum += static_cast<unsigned char>(block[i]);
    block[1] = static_cast<char>(sum & 0xFF);
    return block;
}

class ModFolder {
public:
    // A fresh temporary folder, or a folder of this name (any bytes) inside a fresh temporary folder.
    explicit ModFolder(const std::string& name = {}) : m_root(MakeUniqueFolder("zentrik-mod-"))
    {
        m_path = name.empty() ? m_root : m_root / name;
        std::filesystem::create_directories(Records());
    }
    ~ModFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    ModFolder(const ModFolder&) = delete;
    ModFolder& operator=(const ModFolder&) = delete;

    [[nodiscard]] std::string path() const { return m_path.string(); }
    [[nodiscard]] std::filesystem::path Records() const { return m_path / "system" / "records"; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(Records() / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Files prefix0_ks_vq3.rec ... with times 0, 1, 2 ... ms.
    void WriteMany(int count, const std::string& prefix) const
    {
        for (int i = 0; i < count; ++i) Write(prefix + std::to_string(i) + "_ks_vq3.rec", RecordBlock(i));
    }
    void ClearRecords() const
    {
        std::filesystem::remove_all(Records());
        std::filesystem::create_directories(Records());
    }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_path;
};

}  // namespace testing_support
