// The code-page searches on any text, in every code page: every lead byte is one of the system's table, a found byte or
// text starts on a character boundary, none is found early or missed, and in a single-byte code page they are the
// plain searches. Codeset names are read without regard to case, '-' or '_'.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "platform/CodePage.h"

namespace {

using fuzz::Require;

struct ByteRange {
    unsigned char first;
    unsigned char last;
};

// The lead bytes of each code page as the system's tables list them, written here apart from the code page's own rule.
std::vector<ByteRange> LeadRanges(CodePage::Kind kind)
{
    switch (kind) {
        case CodePage::Kind::ShiftJis:
            return {{0x81, 0x9F}, {0xE0, 0xFC}};
        case CodePage::Kind::Gbk:
        case CodePage::Kind::Uhc:
        case CodePage::Kind::Big5:
            return {{0x81, 0xFE}};
        case CodePage::Kind::SingleByte:
            break;
    }
    return {};
}

bool IsTableLeadByte(const std::vector<ByteRange>& ranges, unsigned char byte)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [byte](const ByteRange& range) { return byte >= range.first && byte <= range.last; });
}

// Where each character starts, walked with the table's lead bytes; checks the code page's rule on every byte met.
std::vector<std::size_t> Boundaries(const CodePage& codePage, std::string_view text)
{
    const std::vector<ByteRange> ranges = LeadRanges(codePage.kind());
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        Require(codePage.IsLeadByte(byte) == IsTableLeadByte(ranges, byte), "lead bytes are those of the table");
    }
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        pos += IsTableLeadByte(ranges, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    }
    return starts;
}

void CheckFind(const CodePage& codePage, std::string_view text, const std::vector<std::size_t>& starts, char c,
               std::size_t from)
{
    std::size_t first = std::string_view::npos;
    std::size_t last = std::string_view::npos;
    for (std::size_t start : starts) {
        if (text[start] != c)
            continue;
        if (start >= from && first == std::string_view::npos)
            first = start;
        last = start;
    }
    Require(codePage.Find(text, c, from) == first, "Find gives the first character c at or after from");
    Require(codePage.FindLast(text, c) == last, "FindLast gives the last character c");
}

void CheckFindText(const CodePage& codePage, std::string_view text, const std::vector<std::size_t>& starts,
                   std::string_view needle)
{
    std::size_t first = needle.empty() ? 0 : std::string_view::npos;
    for (std::size_t start : starts) {
        if (text.compare(start, needle.size(), needle) == 0) {
            first = start;
            break;
        }
    }
    Require(codePage.FindText(text, needle) == first, "FindText gives the first match on a character boundary");
}

void CheckCodesetName(std::string_view name)
{
    const CodePage::Kind kind = CodePage::FromCodesetName(name).kind();
    std::string plain;
    for (char c : name) {
        if (c != '-' && c != '_')
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    Require(CodePage::FromCodesetName(plain).kind() == kind, "case, '-' and '_' do not change a codeset name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const CodePage codePage = fuzz::CodePageFor(input.TakeByte());
    const auto c = static_cast<char>(input.TakeByte());
    const std::size_t from = input.TakeByte();
    const std::string_view needle = input.TakeUntilNul();
    const std::string_view text = input.TakeRest();

    const std::vector<std::size_t> starts = Boundaries(codePage, text);
    CheckFind(codePage, text, starts, c, from);
    CheckFindText(codePage, text, starts, needle);
    if (codePage.kind() == CodePage::Kind::SingleByte) {
        Require(codePage.Find(text, c, from) == text.find(c, from), "single-byte Find is the plain search");
        Require(codePage.FindText(text, needle) == text.find(needle), "single-byte FindText is the plain search");
    }
    CheckCodesetName(needle);
    return 0;
}
