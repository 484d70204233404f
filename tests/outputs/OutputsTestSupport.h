#pragma once
// Helpers of the outputs tests: whole files as bytes, lines, and a line diff for texts compared whole.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileBytes.h"

using testing_support::ReadBytes;

// The lines of a text split at "\n"; a text without a final "\n" has its last line without one.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Succeeds when the texts are equal byte for byte; otherwise names the first line that differs.
inline ::testing::AssertionResult SameText(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const std::vector<std::string> a = SplitLines(actual);
    const std::vector<std::string> e = SplitLines(expected);
    std::size_t line = 0;
    while (line < a.size() && line < e.size() && a[line] == e[line]) ++line;
    std::ostringstream diff;
    diff << "texts differ at line " << line + 1 << " (" << a.size() << " lines, expected " << e.size() << ")\n"
         << "  actual:   " << (line < a.size() ? ::testing::PrintToString(a[line]) : "<none>") << "\n"
         << "  expected: " << (line < e.size() ? ::testing::PrintToString(e[line]) : "<none>");
    return ::testing::AssertionFailure() << diff.str();
}
