#pragma once
// The lead-byte rule of the system's 8-bit encoding, and separator searches that honour it:
// in a double-byte code page the second byte of a character is never taken for a separator.

#include <bitset>
#include <string>
#include <string_view>

class CodePage {
public:
    enum class Kind {
        SingleByte,  // every byte is a character of its own; also UTF-8, whose multibyte bytes are all >= 0x80
        ShiftJis,    // 932
        Gbk,         // 936
        Uhc,         // 949
        Big5,        // 950
    };

    // One flag per byte value, set for a lead byte.
    using LeadBytes = std::bitset<256>;

    // A code page whose lead bytes follow the rule of its kind.
    explicit CodePage(Kind kind = Kind::SingleByte);
    // A code page as the system reports it: its kind, and the lead bytes the system names.
    CodePage(Kind kind, const LeadBytes& leadBytes);

    // The code page named by a codeset name such as "UTF-8", "SHIFT_JIS" or "CP932"; unknown names are single-byte.
    [[nodiscard]] static CodePage FromCodesetName(std::string_view name);
    // The encoding of the C library's current character type locale, unless a test has set one.
    [[nodiscard]] static CodePage Current();
    static void SetCurrentForTesting(const CodePage* codePage);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool IsLeadByte(unsigned char byte) const;

    // Position of the first byte `c` at or after `from` that is a character of its own; npos if none.
    [[nodiscard]] std::size_t Find(std::string_view text, char c, std::size_t from = 0) const;
    // Position of the last byte `c` that is a character of its own; npos if none. Inline for the single-byte
    // case, which every title parse of a UTF-8 system takes several times.
    [[nodiscard]] std::size_t FindLast(std::string_view text, char c) const
    {
        return m_bSingleByte ? text.rfind(c) : FindLastOf(text, std::string_view(&c, 1));
    }
    // Position of the last byte of `set` that is a character of its own; npos if none.
    [[nodiscard]] std::size_t FindLastOf(std::string_view text, std::string_view set) const;
    // Position of the first occurrence of `needle` that starts on a character boundary; npos if none.
    [[nodiscard]] std::size_t FindText(std::string_view text, std::string_view needle) const;

private:
    // The system's own code page, which each system's platform layer reads in its own way.
    [[nodiscard]] static CodePage OfSystem();
    // Length in bytes of the character that starts at `pos` (1, or 2 for a lead byte with a byte after it).
    [[nodiscard]] std::size_t CharLength(std::string_view text, std::size_t pos) const;

    Kind m_kind;
    LeadBytes m_leadBytes;
    // No lead byte at all: every search is a plain one.
    bool m_bSingleByte;
};
