/*
 * Splits a definition string into columns in one pass from the left: "Name,120;Time,60" gives Name
 * with 120 and Time with 60.
 */
#include "controls/ColumnDefinitions.h"

#include "platform/Atoi.h"
#include "platform/CodePage.h"

std::vector<ColumnDefinition> ParseColumnDefinitions(std::string_view definitions)
{
    const CodePage codePage = CodePage::Current();
    std::vector<ColumnDefinition> columns;
    std::size_t pos = 0;
    while (pos < definitions.size()) {
        const std::size_t comma = codePage.Find(definitions, ',', pos);
        if (comma == std::string_view::npos)
            break;
        const std::size_t widthStart = comma + 1;
        // Searched only behind the comma, so "a;b,5" keeps "a;b" as its title.
        std::size_t semicolon = codePage.Find(definitions, ';', widthStart);
        if (semicolon == std::string_view::npos)
            semicolon = definitions.size();
        columns.push_back({std::string(definitions.substr(pos, comma - pos)),
                           Atoi(definitions.substr(widthStart, semicolon - widthStart))});
        // Without a closing semicolon this lands past the end and stops the loop.
        pos = semicolon + 1;
    }
    return columns;
}
