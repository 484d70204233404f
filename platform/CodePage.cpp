#include "platform/CodePage.h"

#include <cctype>

namespace {

const CodePage* g_testCodePage = nullptr;

std::string Normalised(std::string_view name)
{
    std::string out;
    for (char c : name) {
        if (c != '-' && c != '_')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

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
    switch (m_kind) {
        case Kind::SingleByte:
            return false;
        case Kind::ShiftJis:
            return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        case Kind::Gbk:
        case Kind::Uhc:
        case Kind::Big5:
            return byte >= 0x81 && byte <= 0xFE;
    }
    return false;
}

std::size_t CodePage::CharLength(std::string_view text, std::size_t pos) const
{
    return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

std::size_t CodePage::Find(std::string_view text, char c, std::size_t from) const
{
    if (m_kind == Kind::SingleByte)
        return text.find(c, from);
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (pos >= from && text[pos] == c)
            return pos;
    }
    return std::string_view::npos;
}

std::size_t CodePage::FindLastMultiByte(std::string_view text, char c) const
{
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (text[pos] == c)
            found = pos;
    }
    return found;
}

std::size_t CodePage::FindText(std::string_view text, std::string_view needle) const
{
    if (m_kind == Kind::SingleByte)
        return text.find(needle);
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (text.compare(pos, needle.size(), needle) == 0)
            return pos;
    }
    return needle.empty() ? 0 : std::string_view::npos;
}
