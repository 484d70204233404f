/*
 * Checks the report's date line against fixed texts and against the current time. One test formats
 * three known times under a changed global locale and again after it is restored. The other can't
 * know the time, so it checks only length and separators.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

#include "outputs/ReportDate.h"

namespace {

// std::tm counts years from 1900 and months from 0, so March 2004 is stored as 104 and 2.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// A time facet that writes its own text for everything, standing for a user locale with other date forms.
class OtherDates : public std::time_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base&, char, const std::tm*, char, char) const override
    {
        for (const char c : std::string("local form")) *out++ = c;
        return out;
    }
};

// Sets the program-wide locale for one test, as a user's locale with other date forms would.
class UserLocale {
public:
    // The locale owns the facet by reference count, so nothing deletes it here. The locale that
    // global() returns is kept for the destructor to restore.
    UserLocale() : m_previous(std::locale::global(std::locale(std::locale::classic(), new OtherDates))) {}
    ~UserLocale() { std::locale::global(m_previous); }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    std::locale m_previous;
};

TEST(ReportDate, ClassicFormsWhateverTheProcessLocale)
{
    struct Case {
        std::tm time;
        std::string text;
    };
    const Case cases[] = {
        {LocalTime(2004, 3, 21, 18, 42, 7), "Date : 03/21/04\tHour : 18:42:07"},
        {LocalTime(2000, 1, 1, 0, 0, 0), "Date : 01/01/00\tHour : 00:00:00"},
        {LocalTime(2099, 12, 31, 23, 59, 59), "Date : 12/31/99\tHour : 23:59:59"},
    };
    {
        const UserLocale user;
        std::ostringstream check;
        // Proves the facet is in force; otherwise the loop below would pass without testing
        // anything.
        check << std::put_time(&cases[0].time, "%x");
        ASSERT_EQ(check.str(), "local form");
        for (const Case& c : cases) EXPECT_EQ(FormatReportDate(c.time), c.text);
    }
    for (const Case& c : cases) EXPECT_EQ(FormatReportDate(c.time), c.text);
}

TEST(ReportDate, CurrentDateHasTheReportForm)
{
    const std::string text = CurrentReportDate();
    // 7 for "Date : ", 8 for the date, 8 for "\tHour : " and 8 for the time make 31, which puts
    // the slashes at 9 and 12 and the colons at 25 and 28.
    ASSERT_EQ(text.size(), 31u) << text;
    EXPECT_EQ(text.substr(0, 7), "Date : ");
    EXPECT_EQ(text.substr(15, 8), "\tHour : ");
    for (const std::size_t slash : {9u, 12u}) EXPECT_EQ(text[slash], '/');
    for (const std::size_t colon : {25u, 28u}) EXPECT_EQ(text[colon], ':');
}

}  // namespace
