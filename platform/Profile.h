#pragma once
// The per-user profile. On Windows, the registry key HKEY_CURRENT_USER\Software\Tor`Vel\<executable's name>, one
// key per section, texts as REG_SZ and bytes as REG_BINARY; a value of another type reads as missing. On Linux, one
// file in the native settings format, `<config folder>/Tor`Vel/<executable's name>.conf`, with values under
// "section/entry". The file is looked at before the settings library may open it: one that exists
// but is no regular file, or that cannot be read, is never opened (a named pipe would hold the open for good) and
// never replaced; reads then find nothing and writes are left undone. A write the system refuses is kept until the
// caller asks, so that the user can be told once.

#include <optional>
#include <string>
#include <vector>

// Why the profile could not be read or written: its file and the system's sentence for the cause.
struct ProfileError {
    std::string path;
    std::string reason;
};

class Profile {
public:
    static constexpr const char* kOrganisation = "Tor`Vel";

    // The profile's file (on Windows, its registry key), in the system's 8-bit encoding.
    [[nodiscard]] static std::string FilePath();
    // Why the profile's file cannot be read: it exists but is no regular file, or it cannot be opened for reading.
    // Nothing when it can be read, or when there is none yet. Never waits, whatever the file is.
    [[nodiscard]] static std::optional<ProfileError> ReadError();

    // The stored text, in the system's 8-bit encoding; a missing entry, or a profile that cannot be read, reads as the
    // empty text. Whatever its bytes, a text reads back exactly as it was written; a value written by hand without
    // quotes that the settings library reads as a list is the text it was written as, its items joined by commas.
    [[nodiscard]] static std::string GetString(const char* section, const char* entry);
    // Stores a text that the 8-bit encoding decodes and encodes back unchanged as a string value; any other as a
    // byte value, which GetString gives back byte for byte.
    static void WriteString(const char* section, const char* entry, const std::string& value);

    // The stored bytes, or nothing when the entry is missing or the profile cannot be read.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> GetBinary(const char* section, const char* entry);
    static void WriteBinary(const char* section, const char* entry, const std::vector<unsigned char>& bytes);

    // Why a write could not be stored since the last call (the first such write), and forgets it; nothing when every
    // write was stored or left undone because the profile cannot be read.
    [[nodiscard]] static std::optional<ProfileError> TakeWriteError();
};
