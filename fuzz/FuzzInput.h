#pragma once
// What the fuzz targets share: the input cut into the pieces a target needs, the code page an input runs under, and
// a property check that stops the run so that libFuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/CodePage.h"

namespace fuzz {

// Aborts with the property's text when it does not hold.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}

// The fuzzer's bytes, taken from the front.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    // The next byte, or 0 once the input is used up.
    [[nodiscard]] unsigned char TakeByte()
    {
        if (m_rest.empty())
            return 0;
        const auto byte = static_cast<unsigned char>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte;
    }

    // The bytes up to the next NUL (which is dropped), or all the rest when there is none.
    [[nodiscard]] std::string_view TakeUntilNul()
    {
        const std::size_t nul = m_rest.find('\0');
        const std::string_view piece = m_rest.substr(0, nul);
        m_rest.remove_prefix(nul == std::string_view::npos ? m_rest.size() : nul + 1);
        return piece;
    }

    [[nodiscard]] std::string_view TakeRest()
    {
        const std::string_view rest = m_rest;
        m_rest = {};
        return rest;
    }

private:
    std::string_view m_rest;
};

// One of the code pages the program knows, picked by a byte.
[[nodiscard]] inline CodePage CodePageFor(unsigned char byte)
{
    constexpr CodePage::Kind kKinds[] = {CodePage::Kind::SingleByte, CodePage::Kind::ShiftJis, CodePage::Kind::Gbk,
                                         CodePage::Kind::Uhc, CodePage::Kind::Big5};
    return CodePage(kKinds[byte % (sizeof kKinds / sizeof kKinds[0])]);
}

// Makes a code page the current one for one input.
class ScopedCodePage {
public:
    explicit ScopedCodePage(CodePage codePage) : m_codePage(codePage) { CodePage::SetCurrentForTesting(&m_codePage); }
    ~ScopedCodePage() { CodePage::SetCurrentForTesting(nullptr); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    CodePage m_codePage;
};

}  // namespace fuzz
