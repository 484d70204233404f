#pragma once
// Rows of every game type for report tests and the report benchmark, each telling its own number back: map names of
// every length around the field widths, both physics, modes and routes as the scan gives them.

#include <array>
#include <string>
#include <vector>

#include "outputs/RowTexts.h"

namespace testing_support {

inline const std::array<std::string, 6> kReportGameTypes = {"Kestro",        "Kestro MP", "Pennantrun",
                                                            "Pennantrun MP", "Stuntplay", "Stuntplay MP"};

inline RowTexts ReportRow(int i)
{
    const std::string number = std::to_string(i);
    // Every 5th name is long enough to push the later fields to the right.
    const std::string map = i % 5 == 0 ? "q3ctf_very_long_map_name_" + number : "map" + number;
    const std::string mode = i % 3 == 0 ? "1-No weapons/No map objects" : "None";
    const std::string route = i % 4 == 0 ? "route_" + number : "None";
    const std::string millis = std::to_string(1000 + i % 1000).substr(1);
    const std::string time = std::to_string(i / 60) + ":" + std::to_string(10 + i % 50) + "." + millis;
    return {map,
            i % 2 ? "cpm" : "vq3",
            kReportGameTypes[static_cast<std::size_t>(i) % kReportGameTypes.size()],
            mode,
            route,
            time};
}

inline std::vector<RowTexts> ReportRows(int count)
{
    std::vector<RowTexts> rows;
    for (int i = 0; i < count; ++i) rows.push_back(ReportRow(i));
    return rows;
}

}  // namespace testing_support
