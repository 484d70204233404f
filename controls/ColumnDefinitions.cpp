#include "controls/ColumnDefinitions.h"

#include "platform/Atoi.h"
#include "platform/CodePage.h"

std::vector<ColumnSpec> ParseColumnSpec(std::string_view spec)
{
    const CodePage codePage = CodePage::Current();
    std::vector<ColumnSpec> columns;
    std::size_t pos = 0;
    while (pos < spec.size()) {
        const std::size_t comma = codePage.Find(spec, ',', pos);
        if (comma == std::string_view::npos)
            break;
        const std::size_t widthStart = comma + 1;
        std::size_t semicolon = codePage.Find(spec, ';', widthStart);
        if (semicolon == std::string_view::npos)
            semicolon = spec.size();
        columns.push_back(
            {std::string(spec.substr(pos, comma - pos)), Atoi(spec.substr(widthStart, semicolon - widthStart))});
        pos = semicolon + 1;
    }
    return columns;
}
