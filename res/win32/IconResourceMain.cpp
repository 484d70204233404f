// Writes the application icon as an icon file and the resource script line that embeds it as icon 131. Runs on the
// build machine at build time, compiled by its own compiler, so that the 32-bit build, whose programs cannot run
// here, gets its icon too. Usage: zentrik_icon_resource <output.ico> <output.rc>
#include <cstdio>
#include <fstream>
#include <string>

#include "res/IconFile.h"
#include "res/IconImage.h"
#include "res/Resource.h"

namespace {

// A resource script's string: a backslash and a double quote are escaped.
std::string QuotedForScript(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

bool WriteFile(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output.ico> <output.rc>\n", argv[0]);
        return 2;
    }
    const IconImage* icon = FindIcon(kIconApp);
    const std::string script = std::to_string(kIconApp) + " ICON " + QuotedForScript(argv[1]) + "\n";
    if (icon == nullptr || !WriteFile(argv[1], IconFileBytes(*icon)) || !WriteFile(argv[2], script)) {
        std::fprintf(stderr, "%s: cannot write %s and %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
