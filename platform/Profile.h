#pragma once
// The per-user profile: QSettings in the native format, user scope, organisation "Tor`Vel" and the
// executable's name as application. Values are kept under "section/entry".

#include <optional>
#include <string>
#include <vector>

class Profile {
public:
    static constexpr const char* kOrganisation = "Tor`Vel";

    // The stored text, in the system's 8-bit encoding; a missing entry reads as the empty text. Whatever its bytes,
    // a text reads back exactly as it was written.
    [[nodiscard]] static std::string GetString(const char* section, const char* entry);
    // Stores a text that the 8-bit encoding decodes and encodes back unchanged as a string value; any other as a
    // byte value, which GetString gives back byte for byte.
    static void WriteString(const char* section, const char* entry, const std::string& value);

    // The stored bytes, or nothing when the entry is missing.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> GetBinary(const char* section, const char* entry);
    static void WriteBinary(const char* section, const char* entry, const std::vector<unsigned char>& bytes);
};
