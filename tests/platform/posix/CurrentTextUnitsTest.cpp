// The units of the system's texts on Linux follow the C library's character type locale.
#include <gtest/gtest.h>

#include "platform/TextUnits.h"
#include "support/ScopedCtypeLocale.h"

namespace {

TEST(TextUnits, CurrentUnitsFollowTheCodeSetOfTheCharacterTypeLocale)
{
    {
        const testing_support::ScopedCtypeLocale utf8("C.UTF-8");
        ASSERT_TRUE(utf8.isSet());
        EXPECT_EQ(CurrentTextUnits(), TextUnits::Utf8Characters);
    }
    const testing_support::ScopedCtypeLocale plain("C");
    ASSERT_TRUE(plain.isSet());
    EXPECT_EQ(CurrentTextUnits(), TextUnits::Bytes);
}

}  // namespace
