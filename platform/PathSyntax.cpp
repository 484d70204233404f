/*
 * Finds where a path's last name starts; the other two functions go through FindLastNameBreak, so
 * all agree on what a break is.
 */
#include "platform/PathSyntax.h"

#include "platform/CodePage.h"

std::size_t FindLastNameBreak(std::string_view path)
{
    return CodePage::Current().FindLastOf(path, kNameBreaks);
}

bool HasNameBreak(std::string_view name)
{
    return FindLastNameBreak(name) != std::string_view::npos;
}

std::string_view LastName(std::string_view path)
{
    const std::size_t last = FindLastNameBreak(path);
    return last == std::string_view::npos ? path : path.substr(last + 1);
}
