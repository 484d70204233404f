#pragma once
// The list's column-definition string: entries "title,width;" read from the start, the ',' and ';' found
// with the current code page's multibyte-aware search.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct ColumnDefinition {
    std::string title;
    int width = 0;

    friend bool operator==(const ColumnDefinition& a, const ColumnDefinition& b)
    {
        return a.title == b.title && a.width == b.width;
    }
};

inline void PrintTo(const ColumnDefinition& c, std::ostream* os)
{
    *os << '"' << c.title << "\" " << c.width;
}

// The columns in order. Titles are verbatim (blanks kept, ';' allowed); a width runs to the next ';' or the
// end and is read by Atoi; a tail without ',' is ignored. Never fails.
[[nodiscard]] std::vector<ColumnDefinition> ParseColumnDefinitions(std::string_view definitions);
