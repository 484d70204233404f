/*
 * Reads a record title from its right end, cutting tokens off a bounded working copy until only
 * the map name is left. The last token decides the form: a physics code means the short form
 * without mode and route, and anything else is taken as a mode token. The order of the cuts
 * matters, because each step looks at whatever the step before left at the end.
 */
#include "catalogue/RecordTitle.h"

#include <algorithm>
#include <array>

#include "platform/Atoi.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kNone = "None";
constexpr char kSeparator = '_';

// Widths the mode form removes whatever the tokens' real lengths: the underscore plus one mode
// character, and the underscore plus three physics characters.
constexpr std::size_t kModeTokenCut = 2;
// With a longer mode token the cuts leave rests behind: a_pr_vq3_12 loses "_1", then "_vq3" from
// a_pr_vq32, so the game type token reads "pr2".
constexpr std::size_t kPhysicsTokenCut = 4;

constexpr std::array<std::string_view, 8> kModeNames = {
    "0-Custom settings",
    "1-No weapons/No map objects",
    "2-Weapons/Map objects",
    "3-No weapons/Map objects",
    "4-Weapons/No map objects",
    "5-Swinging hook",
    "6-Quake3 hook",
    "7-Original Quake3",
};

// The title's working copy, held in place: every step stays inside its kMaxTitleBytes bytes.
class WorkingTitle {
public:
    WorkingTitle(std::string_view title, const CodePage& codePage) : m_codePage(codePage)
    {
        m_size = std::min(title.size(), kMaxTitleBytes);
        std::copy_n(title.data(), m_size, m_bytes.data());
    }

    [[nodiscard]] std::string_view text() const { return {m_bytes.data(), m_size}; }

    [[nodiscard]] std::string_view Token() const { return TokenAfter(LastSeparator()); }

    // Deletes count bytes from the last underscore on, or fewer at the end of the text; with no
    // underscore the token is the whole text, so the whole text goes.
    void RemoveAtLastUnderscore(std::size_t count) { RemoveFrom(LastSeparator(), count); }

    std::string TakeToken()
    {
        const std::size_t pos = LastSeparator();
        std::string token(TokenAfter(pos));
        // The extra one is the underscore. With no underscore the count is ignored and the whole
        // text goes.
        RemoveFrom(pos, token.size() + 1);
        return token;
    }

private:
    // A multibyte character may hold a second byte equal to the underscore, so a plain byte search
    // could split it.
    [[nodiscard]] std::size_t LastSeparator() const { return m_codePage.FindLast(text(), kSeparator); }

    [[nodiscard]] std::string_view TokenAfter(std::size_t separator) const
    {
        return separator == std::string_view::npos ? text() : text().substr(separator + 1);
    }

    void RemoveFrom(std::size_t separator, std::size_t count)
    {
        if (separator == std::string_view::npos) {
            m_size = 0;
            return;
        }
        // The separator lies inside the text, so the subtraction cannot wrap; the limit keeps the
        // copy below from starting past the end.
        count = std::min(count, m_size - separator);
        char* const at = m_bytes.data() + separator;
        // Closes the gap by moving the rest left; copying forward is right here because the target
        // lies before the source.
        std::copy(at + count, m_bytes.data() + m_size, at);
        m_size -= count;
    }

    std::array<char, kMaxTitleBytes> m_bytes;
    std::size_t m_size = 0;
    CodePage m_codePage;
};

bool IsPhysicsCode(std::string_view token)
{
    return token == "vq3" || token == "cpm";
}

}  // namespace

ParsedTitle ParseRecordTitle(std::string_view title, const CodePage& codePage)
{
    WorkingTitle work(title, codePage);
    const std::string_view last = work.Token();

    if (IsPhysicsCode(last)) {
        std::string physics = work.TakeToken();
        // Only "ks" gives Kestro; any other token here, even an empty one, gives Kestro MP.
        const std::string code = work.TakeToken();
        std::string gameType(code == "ks"sv ? "Kestro"sv : "Kestro MP"sv);
        return ParsedTitle{std::string(work.text()), std::move(physics), std::move(gameType), std::string(kNone),
                           std::string(kNone)};
    }

    // Copied before the cuts, since the view points into the working bytes that they change.
    std::string modeToken(last);
    work.RemoveAtLastUnderscore(kModeTokenCut);
    std::string physics(work.Token());
    work.RemoveAtLastUnderscore(kPhysicsTokenCut);
    std::string code = work.TakeToken();
    std::string route(kNone);
    std::string gameType;
    if (code == "pr"sv) {
        gameType = "Pennantrun"sv;
    } else if (code == "mpr"sv) {
        gameType = "Pennantrun MP"sv;
    } else if (code == "sp"sv || code == "msp"sv) {
        gameType = code == "sp"sv ? "Stuntplay"sv : "Stuntplay MP"sv;
        // Only the stunt forms carry a route: canyon_loop_sp_vq3_5 is down to canyon_loop here,
        // which gives the route "loop" and leaves the map "canyon".
        route = work.TakeToken();
    } else {
        // An unknown code is shown as the game type unchanged.
        gameType = std::move(code);
    }
    return ParsedTitle{std::string(work.text()), std::move(physics), std::move(gameType), std::move(modeToken),
                       std::move(route)};
}

std::string ModeNameFromToken(std::string_view token)
{
    // Without this test "None" would be read as number 0 and get the name of mode 0.
    if (token == kNone)
        return std::string(kNone);

    const int value = Atoi(token);
    if (value < 0 || static_cast<std::size_t>(value) >= kModeNames.size())
        return std::string(token);
    return std::string(kModeNames[static_cast<std::size_t>(value)]);
}
