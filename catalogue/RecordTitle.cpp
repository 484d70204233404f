#include "catalogue/RecordTitle.h"

#include <array>

#include "platform/Atoi.h"
#include "platform/CodePage.h"

namespace {

constexpr std::string_view kNone = "None";
constexpr char kSeparator = '_';

// Widths the mode form removes whatever the tokens' real lengths: the underscore plus one mode
// character, and the underscore plus three physics characters.
constexpr std::size_t kModeTokenCut = 2;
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

// The title's working copy; every step stays inside it.
class WorkingTitle {
public:
    explicit WorkingTitle(std::string_view title)
        : m_text(title.substr(0, kMaxTitleBytes)), m_codePage(CodePage::Current())
    {
    }

    [[nodiscard]] const std::string& text() const { return m_text; }

    [[nodiscard]] std::string Token() const
    {
        const std::size_t pos = m_codePage.FindLast(m_text, kSeparator);
        return pos == std::string::npos ? m_text : m_text.substr(pos + 1);
    }

    // Deletes count bytes from the last underscore on, or fewer at the end of the text; with no
    // underscore the token is the whole text, so the whole text goes.
    void RemoveAtLastUnderscore(std::size_t count)
    {
        const std::size_t pos = m_codePage.FindLast(m_text, kSeparator);
        if (pos == std::string::npos)
            m_text.clear();
        else
            m_text.erase(pos, count);
    }

    std::string TakeToken()
    {
        std::string token = Token();
        RemoveAtLastUnderscore(token.size() + 1);
        return token;
    }

private:
    std::string m_text;
    CodePage m_codePage;
};

bool IsPhysicsCode(std::string_view token)
{
    return token == "vq3" || token == "cpm";
}

}  // namespace

ParsedTitle ParseRecordTitle(std::string_view title)
{
    WorkingTitle work(title);
    ParsedTitle parsed;
    const std::string last = work.Token();

    if (IsPhysicsCode(last)) {
        parsed.physics = work.TakeToken();
        const std::string code = work.TakeToken();
        parsed.gameType = code == "ks" ? "Kestro" : "Kestro MP";
        parsed.mapName = work.text();
        parsed.modeToken = kNone;
        parsed.route = kNone;
        return parsed;
    }

    parsed.modeToken = last;
    work.RemoveAtLastUnderscore(kModeTokenCut);
    parsed.physics = work.Token();
    work.RemoveAtLastUnderscore(kPhysicsTokenCut);
    const std::string code = work.TakeToken();
    parsed.route = kNone;
    if (code == "pr") {
        parsed.gameType = "Pennantrun";
    } else if (code == "mpr") {
        parsed.gameType = "Pennantrun MP";
    } else if (code == "sp" || code == "msp") {
        parsed.gameType = code == "sp" ? "Stuntplay" : "Stuntplay MP";
        parsed.route = work.TakeToken();
    } else {
        parsed.gameType = code;
    }
    parsed.mapName = work.text();
    return parsed;
}

std::string ModeNameFromToken(std::string_view token)
{
    if (token == kNone)
        return std::string(kNone);

    const int value = Atoi(token);
    if (value < 0 || static_cast<std::size_t>(value) >= kModeNames.size())
        return std::string(token);
    return std::string(kModeNames[static_cast<std::size_t>(value)]);
}
