/*
 * Compares ClipboardText's result byte for byte with the expected text for zero, one and two rows;
 * zero rows give an empty string with no line end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outputs/ClipboardText.h"

namespace {

TEST(ClipboardText, RowsJoinedByArrowsEachEndingInCrLf)
{
    struct Case {
        std::vector<RowTexts> rows;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"st1", "vq3", "Kestro", "None", "None", "0:12.345"}},
         "st1 -> vq3 -> Kestro -> None -> None -> 0:12.345\r\n"},
        {{{"st1", "vq3", "Kestro", "None", "None", "0:12.345"}, {"st1", "cpm", "Kestro", "None", "None", "0:10.870"}},
         "st1 -> vq3 -> Kestro -> None -> None -> 0:12.345\r\n"
         "st1 -> cpm -> Kestro -> None -> None -> 0:10.870\r\n"},
        {{{"CRC error", "CRC error", "CRC error", "CRC error", "CRC error", "CRC error"}},
         "CRC error -> CRC error -> CRC error -> CRC error -> CRC error -> CRC error\r\n"},
        {{{"", "", "", "", "", ""}}, " ->  ->  ->  ->  -> \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClipboardText(c.rows), c.text);
    // Each of the two rows has 28 characters of text, five four-character arrows and CR LF: 28 +
    // 20 + 2 = 50, so 100 together.
    EXPECT_EQ(ClipboardText(cases[2].rows).size(), 100u);
}

}  // namespace
