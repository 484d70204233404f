// The column-definition parser on any text, in every code page: never more columns than commas, and in a
// single-byte code page the columns written back as "title,width;" parse to the same columns.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "controls/ColumnDefinitions.h"

namespace {

using fuzz::Require;

std::string Written(const std::vector<ColumnDefinition>& columns)
{
    std::string text;
    for (const ColumnDefinition& column : columns) text += column.title + ',' + std::to_string(column.width) + ';';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const CodePage codePage = fuzz::CodePageFor(input.TakeByte());
    const fuzz::ScopedCodePage current(codePage);
    const std::string_view text = input.TakeRest();

    const std::vector<ColumnDefinition> columns = ParseColumnDefinitions(text);
    Require(columns.size() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')),
            "every column ends its title at a comma");
    std::size_t titleBytes = 0;
    for (const ColumnDefinition& column : columns) titleBytes += column.title.size() + 1;
    Require(titleBytes <= text.size(), "titles are pieces of the text");
    if (codePage.kind() != CodePage::Kind::SingleByte)
        return 0;
    for (const ColumnDefinition& column : columns)
        Require(column.title.find(',') == std::string::npos, "a title holds no comma");
    Require(ParseColumnDefinitions(Written(columns)) == columns, "columns written back parse to themselves");
    return 0;
}
