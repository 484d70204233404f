// The C library's atoi rule, shared by mode tokens, column widths and date pieces.
#include <gtest/gtest.h>

#include <string>

#include "platform/Atoi.h"

namespace {

TEST(Atoi, FollowsTheCLibraryRule)
{
    // Out-of-range values stop at the limits, so 2147483648 gives 2147483647. The lowest int is
    // written as a subtraction because 2147483648 doesn't fit an int. The last text is split so
    // that the 5 is not read as part of the hex escape.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0},
                 {"None", 0},
                 {"12ab", 12},
                 {"  42", 42},
                 {"\n\v\f\r\t7", 7},
                 {"-5", -5},
                 {"+5", 5},
                 {"- 5", 0},
                 {"007", 7},
                 {"1 2", 1},
                 {"2147483647", 2147483647},
                 {"2147483648", 2147483647},
                 {"99999999999", 2147483647},
                 {"-2147483649", -2147483647 - 1},
                 {"-2147483648", -2147483647 - 1},
                 {"-99999999999", -2147483647 - 1},
                 {"\xB3"
                  "5",
                  0}};
    for (const auto& c : cases) EXPECT_EQ(Atoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(Atoi, ReadsOnlyInsideTheView)
{
    // The view holds "23"; reading on to the string's end would give 2345.
    const std::string text = "12345";
    EXPECT_EQ(Atoi(std::string_view(text).substr(1, 2)), 23);
}

}  // namespace
