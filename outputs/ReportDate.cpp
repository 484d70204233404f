#include "outputs/ReportDate.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace {

constexpr const char* kDateFormat = "Date : %x\tHour : %X";

}  // namespace

std::string FormatReportDate(const std::tm& localTime)
{
    // The stream's own locale, not the C library's: the toolkit sets that one from the user's environment.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&localTime, kDateFormat);
    return text ? text.str() : std::string();
}

std::string CurrentReportDate()
{
    const std::time_t now = std::time(nullptr);
    // The C library's own conversion, as on every system: the program starts no thread that could share its result.
    const std::tm* localTime = now == static_cast<std::time_t>(-1) ? nullptr : std::localtime(&now);
    if (localTime == nullptr)
        return {};
    return FormatReportDate(*localTime);
}
