#pragma once
// The report's date text: "Date : %x\tHour : %X" in the classic "C" locale, so MM/DD/YY and a 24-hour HH:MM:SS
// whatever locale the process runs in.

#include <ctime>
#include <string>

[[nodiscard]] std::string FormatReportDate(const std::tm& localTime);

// The date text of the current local time; empty when the local time cannot be had.
[[nodiscard]] std::string CurrentReportDate();
