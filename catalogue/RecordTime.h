#pragma once
// The time text of a record: minutes without bound, two-digit seconds and three-digit milliseconds.

#include <cstdint>
#include <string>

// 83456 gives "1:23.456". A negative count gives "-" and the text of its magnitude.
[[nodiscard]] std::string FormatRecordTime(std::int32_t ms);
