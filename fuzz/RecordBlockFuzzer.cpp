// The record block decoder and the time text on any file start: the result is "CRC error" exactly when the checks
// fail, and otherwise a time text that reads back as the word it was made from.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "catalogue/RecordFileDecoder.h"
#include "catalogue/RecordRow.h"
#include "catalogue/RecordTime.h"

namespace {

using fuzz::Require;

constexpr std::size_t kWordsOffset = 4;
constexpr std::size_t kIndexWord = 8;

std::int32_t Word(const RecordBuffer& buffer, std::size_t word)
{
    const std::size_t offset = kWordsOffset + 4 * word;
    const std::uint32_t bits = buffer[offset] | (buffer[offset + 1] << 8) | (buffer[offset + 2] << 16) |
                               (static_cast<std::uint32_t>(buffer[offset + 3]) << 24);
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int64_t> Digits(std::string_view text)
{
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

// The milliseconds a time text stands for: [-]minutes:SS.mmm with seconds below 60; nothing if it has another shape.
std::optional<std::int64_t> ReadTimeText(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.size() != colon + 7 || text[colon + 3] != '.')
        return std::nullopt;
    const auto minutes = Digits(text.substr(0, colon));
    const auto seconds = Digits(text.substr(colon + 1, 2));
    const auto millis = Digits(text.substr(colon + 4, 3));
    if (!minutes || !seconds || !millis || *seconds >= 60 || (text[0] == '0' && colon > 1))
        return std::nullopt;
    const std::int64_t total = (*minutes * 60 + *seconds) * 1000 + *millis;
    return negative ? -total : total;
}

void CheckTimeText(std::int32_t ms)
{
    const auto read = ReadTimeText(FormatRecordTime(ms));
    Require(read.has_value() && *read == ms, "a time text reads back as its milliseconds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RecordBuffer buffer{};
    std::copy_n(data, std::min(size, buffer.size()), buffer.begin());
    const std::string text = RecordFileDecoder(buffer).m_strText;

    unsigned sum = 0;
    for (std::size_t i = kWordsOffset; i < kRecordBlockSize; ++i) sum += buffer[i];
    const std::int32_t index = Word(buffer, kIndexWord);
    const bool passes =
        buffer[0] == 2 && buffer[1] == (sum & 0xFFu) && index >= 0 && static_cast<std::size_t>(index) <= kIndexWord;
    if (passes) {
        const std::int32_t ms = Word(buffer, static_cast<std::size_t>(index));
        Require(text == FormatRecordTime(ms), "a block that passes gives the time of the word its index names");
        CheckTimeText(ms);
    } else {
        Require(text == kCrcErrorText, "a block that fails its checks gives CRC error");
    }

    // Bytes 2 and 3 and everything behind the block are never looked at.
    RecordBuffer blockOnly = buffer;
    blockOnly[2] = blockOnly[3] = 0;
    std::fill(blockOnly.begin() + kRecordBlockSize, blockOnly.end(), 0);
    Require(RecordFileDecoder(blockOnly).m_strText == text, "only the checked block decides the text");
    return 0;
}
