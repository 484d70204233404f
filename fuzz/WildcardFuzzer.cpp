// The folder search's wildcard match on any name and pattern, against a plain table-filling match: '*' any run,
// '?' any byte, ASCII letters in either case, every other byte only itself.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "platform/FileSearch.h"

namespace {

using fuzz::Require;

// Keeps the table small; longer names show nothing new.
constexpr std::size_t kMaxLength = 300;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// matches[i][j]: the first i bytes of the name match the first j of the pattern.
bool TableMatch(std::string_view name, std::string_view pattern)
{
    std::vector<std::vector<bool>> matches(name.size() + 1, std::vector<bool>(pattern.size() + 1, false));
    matches[0][0] = true;
    for (std::size_t j = 1; j <= pattern.size(); ++j) matches[0][j] = matches[0][j - 1] && pattern[j - 1] == '*';
    for (std::size_t i = 1; i <= name.size(); ++i) {
        for (std::size_t j = 1; j <= pattern.size(); ++j) {
            const char p = pattern[j - 1];
            if (p == '*')
                matches[i][j] = matches[i][j - 1] || matches[i - 1][j];
            else
                matches[i][j] = matches[i - 1][j - 1] && (p == '?' || Lower(p) == Lower(name[i - 1]));
        }
    }
    return matches[name.size()][pattern.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string_view name = input.TakeUntilNul();
    const std::string_view pattern = input.TakeRest();
    if (name.size() > kMaxLength || pattern.size() > kMaxLength)
        return 0;

    Require(FileSearch::MatchesWildcard(name, pattern) == TableMatch(name, pattern), "the match is the plain match");
    Require(FileSearch::MatchesWildcard(name, "*"), "a lone star matches every name");
    Require(FileSearch::MatchesWildcard(name, name), "a name matches itself");
    std::string upper(name);
    for (char& c : upper) c = Upper(c);
    Require(FileSearch::MatchesWildcard(upper, pattern) == FileSearch::MatchesWildcard(name, pattern),
            "case does not count");
    return 0;
}
