#include "catalogue/RecordTime.h"

namespace {

constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kSecondsPerMinute = 60;

std::string ZeroPadded(std::uint32_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string FormatMagnitude(std::uint32_t ms)
{
    const std::uint32_t wholeSeconds = ms / kMsPerSecond;
    return std::to_string(wholeSeconds / kSecondsPerMinute) + ":" + ZeroPadded(wholeSeconds % kSecondsPerMinute, 2) +
           "." + ZeroPadded(ms % kMsPerSecond, 3);
}

}  // namespace

std::string FormatRecordTime(std::int32_t ms)
{
    if (ms >= 0)
        return FormatMagnitude(static_cast<std::uint32_t>(ms));
    // Negating in unsigned arithmetic keeps INT32_MIN representable.
    return "-" + FormatMagnitude(0u - static_cast<std::uint32_t>(ms));
}
