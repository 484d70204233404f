// The atoi rule (mode tokens, column widths) on any text, against the C library's strtoll cut to the int range.
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "platform/Atoi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string_view text = input.TakeRest();
    // strtoll stops at the first NUL as Atoi stops at any byte that is no digit; the fuzzer never sets a locale.
    const std::string terminated(text);
    const long long wide = std::strtoll(terminated.c_str(), nullptr, 10);
    const long long expected = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : wide;
    fuzz::Require(Atoi(text) == expected, "Atoi reads as strtoll does, saturated to int");
    return 0;
}
