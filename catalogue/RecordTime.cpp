#include "catalogue/RecordTime.h"

namespace {

constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kSecondsPerMinute = 60;

// Writes `value` in decimal, at least `width` digits, ending just before `end`; returns where it starts.
char* WriteDigits(char* end, std::uint32_t value, int width)
{
    char* out = end;
    do {
        *--out = static_cast<char>('0' + value % 10);
        value /= 10;
        --width;
    } while (value != 0 || width > 0);
    return out;
}

// "M:SS.mmm" for a magnitude in milliseconds, written without a temporary text per piece.
std::string FormatMagnitude(std::uint32_t ms, bool negative)
{
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    const std::uint32_t wholeSeconds = ms / kMsPerSecond;
    char* out = WriteDigits(end, ms % kMsPerSecond, 3);
    *--out = '.';
    out = WriteDigits(out, wholeSeconds % kSecondsPerMinute, 2);
    *--out = ':';
    out = WriteDigits(out, wholeSeconds / kSecondsPerMinute, 1);
    if (negative)
        *--out = '-';
    return std::string(out, end);
}

}  // namespace

std::string FormatRecordTime(std::int32_t ms)
{
    if (ms >= 0)
        return FormatMagnitude(static_cast<std::uint32_t>(ms), false);
    // Negating in unsigned arithmetic keeps INT32_MIN representable.
    return FormatMagnitude(0u - static_cast<std::uint32_t>(ms), true);
}
