#pragma once
// A mod folder of 1024 record files with names of every form, for the scan benchmarks of either system.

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

}  // namespace bench
