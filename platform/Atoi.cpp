/*
 * Parses a decimal int from a byte view in one forward pass: white space, at most one sign, then
 * digits.
 */
#include "platform/Atoi.h"

#include <limits>

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int Atoi(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // One past INT_MAX, which is also the magnitude of INT_MIN: with a 32-bit int, "2147483648"
    // gives INT_MAX and "-2147483648" exactly INT_MIN.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Past the limit further digits are consumed but not added, so a very long number cannot
        // overflow long long.
        if (value < kLimit)
            value = value * 10 + (text[pos] - '0');
    }
    if (negative)
        return value >= kLimit ? std::numeric_limits<int>::min() : static_cast<int>(-value);
    return value >= kLimit ? std::numeric_limits<int>::max() : static_cast<int>(value);
}
