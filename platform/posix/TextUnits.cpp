// The units of the system's texts on Linux: those of the C library's character type locale.
#include "platform/TextUnits.h"

#include <langinfo.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

// "UTF-8" as the C library names it, or any spelling of it ("utf8", "UTF_8").
bool IsUtf8CodeSet(std::string_view name)
{
    std::string letters;
    for (const char c : name) {
        if (c != '-' && c != '_')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return letters == "UTF8";
}

}  // namespace

TextUnits CurrentTextUnits()
{
    return IsUtf8CodeSet(nl_langinfo(CODESET)) ? TextUnits::Utf8Characters : TextUnits::Bytes;
}
