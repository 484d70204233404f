/*
 * Decides which bytes start a two-byte character and searches text without mistaking a second byte
 * for a character of its own. A codeset name is normalised and mapped to a kind, and the kind
 * yields the lead-byte table. With an empty table the searches are plain string_view ones;
 * otherwise they walk from the start of the text by CharLength, because a byte's role depends on
 * the bytes before it.
 */
#include "platform/CodePage.h"

#include <cctype>

namespace {

// Not owned: the code page set here must outlive its use, and null brings back the system's one.
const CodePage* g_testCodePage = nullptr;

// Makes spellings compare equal: "Shift_JIS" and "shift-jis" both become "SHIFTJIS".
std::string Normalised(std::string_view name)
{
    std::string out;
    for (char c : name) {
        if (c != '-' && c != '_')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// The lead bytes of each kind's code page.
CodePage::LeadBytes LeadBytesOf(CodePage::Kind kind)
{
    CodePage::LeadBytes lead;
    for (unsigned byte = 0x81; byte <= 0xFE; ++byte) {
        switch (kind) {
            case CodePage::Kind::SingleByte:
                break;
            case CodePage::Kind::ShiftJis:
                // The gap from 0xA0 to 0xDF holds single-byte characters in Shift-JIS.
                lead[byte] = byte <= 0x9F || (byte >= 0xE0 && byte <= 0xFC);
                break;
            case CodePage::Kind::Gbk:
            case CodePage::Kind::Uhc:
            case CodePage::Kind::Big5:
                lead[byte] = true;
                break;
        }
    }
    return lead;
}

}  // namespace

CodePage::CodePage(Kind kind) : CodePage(kind, LeadBytesOf(kind)) {}

// The single-byte shortcut follows the table, not the kind: a double-byte kind given no lead bytes
// is searched plainly too.
CodePage::CodePage(Kind kind, const LeadBytes& leadBytes)
    : m_kind(kind), m_leadBytes(leadBytes), m_bSingleByte(leadBytes.none())
{
}

CodePage CodePage::FromCodesetName(std::string_view name)
{
    const std::string n = Normalised(name);
    if (n == "SHIFTJIS" || n == "SJIS" || n == "CP932" || n == "WINDOWS31J" || n == "MSKANJI")
        return CodePage(Kind::ShiftJis);
    if (n == "GBK" || n == "CP936" || n == "GB2312" || n == "GB18030")
        return CodePage(Kind::Gbk);
    if (n == "CP949" || n == "UHC" || n == "EUCKR")
        return CodePage(Kind::Uhc);
    if (n == "BIG5" || n == "CP950" || n == "BIG5HKSCS")
        return CodePage(Kind::Big5);
    return CodePage(Kind::SingleByte);
}

CodePage CodePage::Current()
{
    return g_testCodePage ? *g_testCodePage : OfSystem();
}

void CodePage::SetCurrentForTesting(const CodePage* codePage)
{
    g_testCodePage = codePage;
}

bool CodePage::IsLeadByte(unsigned char byte) const
{
    return m_leadBytes[byte];
}

std::size_t CodePage::CharLength(std::string_view text, std::size_t pos) const
{
    // `pos` must lie inside the text. A lead byte that ends the text counts as one byte, so a walk
    // never steps past the end.
    return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

std::size_t CodePage::Find(std::string_view text, char c, std::size_t from) const
{
    if (m_bSingleByte)
        return text.find(c, from);
    // Starts at 0 even when `from` is larger, as `from` may fall inside a character. In Shift-JIS
    // the bytes 0x83 0x5C are one character, so a search for a backslash (0x5C) steps over them.
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (pos >= from && text[pos] == c)
            return pos;
    }
    return std::string_view::npos;
}

std::size_t CodePage::FindLastOf(std::string_view text, std::string_view set) const
{
    if (m_bSingleByte)
        return text.find_last_of(set);
    std::size_t found = std::string_view::npos;
    // Walks forward and keeps the latest hit, since going backwards could not tell a second byte
    // from a single one.
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (set.find(text[pos]) != std::string_view::npos)
            found = pos;
    }
    return found;
}

std::size_t CodePage::FindText(std::string_view text, std::string_view needle) const
{
    if (m_bSingleByte)
        return text.find(needle);
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        // Near the end compare() sees fewer bytes than the needle has and reports a difference, so
        // no length check is needed.
        if (text.compare(pos, needle.size(), needle) == 0)
            return pos;
    }
    // Reached with an empty needle only when the text is empty too; 0 is what string_view::find
    // gives there.
    return needle.empty() ? 0 : std::string_view::npos;
}
