/*
 * Gets the player's name from a mod folder in three steps: join the path, read a bounded start of
 * the file as text, cut the quoted value out of it. A step that finds nothing yields an empty
 * string, which the next one passes on.
 */
#include "catalogue/PlayerName.h"

#include "platform/CodePage.h"
#include "platform/FileAccess.h"
#include "platform/PathSyntax.h"

namespace {

constexpr std::string_view kNameKey = "ks_name";
constexpr char kQuote = '"';
constexpr const char* kConfigFileName = "q3config.cfg";

}  // namespace

std::string ExtractPlayerName(std::string_view configText)
{
    const CodePage codePage = CodePage::Current();
    const std::size_t key = codePage.FindText(configText, kNameKey);
    if (key == std::string_view::npos)
        return {};
    std::string_view line = configText.substr(key);
    // Without a line feed Find gives npos, and substr(0, npos) keeps the whole rest.
    line = line.substr(0, codePage.Find(line, '\n'));

    const std::size_t open = codePage.Find(line, kQuote);
    if (open == std::string_view::npos)
        return {};
    const std::string_view value = line.substr(open + 1);
    const std::size_t close = codePage.Find(value, kQuote);
    if (close == std::string_view::npos)
        return {};
    // For ks_name "Kestro" the value begins after the first quote and close is 6, leaving Kestro.
    // Two adjacent quotes give close 0 and an empty name, the same result as no key.
    return std::string(value.substr(0, close));
}

std::string ReadConfigText(const std::string& path)
{
    std::string text(kConfigBufferSize, '\0');
    text.resize(ReadFileStart(path, text.data(), text.size()));
    const std::size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

std::string GetPlayerNameFromFile(const std::string& path)
{
    return ExtractPlayerName(ReadConfigText(path));
}

std::string GetModFolderPlayerName(const std::string& modPath)
{
    return GetPlayerNameFromFile(modPath + kPathSeparator + kConfigFileName);
}
