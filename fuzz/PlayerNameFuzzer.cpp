// The player-name rule on any configuration text, in every code page: the name is always a quoted piece of the
// ks_name line, and in a single-byte code page exactly the text between its first two quotes.
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "catalogue/PlayerName.h"

namespace {

using fuzz::Require;

constexpr std::string_view kKey = "ks_name";

// The rule read plainly, for a code page in which every byte is a character of its own.
std::string SingleByteName(std::string_view text)
{
    const std::size_t key = text.find(kKey);
    if (key == std::string_view::npos)
        return {};
    std::string_view line = text.substr(key);
    line = line.substr(0, line.find('\n'));
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(line.substr(open + 1, close - open - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const CodePage codePage = fuzz::CodePageFor(input.TakeByte());
    const fuzz::ScopedCodePage current(codePage);
    const std::string_view text = input.TakeRest();

    const std::string name = ExtractPlayerName(text);
    if (!name.empty()) {
        const std::size_t key = text.find(kKey);
        Require(key != std::string_view::npos, "a name needs the key");
        Require(text.find('"' + name + '"', key) != std::string_view::npos, "the name stands in quotes after the key");
    }
    if (codePage.kind() == CodePage::Kind::SingleByte)
        Require(name == SingleByteName(text), "the name is the text between the first two quotes of the key's line");
    return 0;
}
