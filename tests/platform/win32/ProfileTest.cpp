// The registry profile: each value type read back as written, the ANSI code page's upper half included; a value of
// another type reads as missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Profile.h"

namespace {

// The test program's own key, removed before and after each test.
class RegistryProfile : public ::testing::Test {
protected:
    // Removal before the test as well as after it lets a test start from an empty key even when an
    // earlier run stopped midway.
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    // Registry calls take the root as a handle of its own, so the 18 characters of its name and
    // backslash are cut: "HKEY_CURRENT_USER\Software\X" gives "Software\X".
    static std::string Key() { return Profile::FilePath().substr(std::string("HKEY_CURRENT_USER\\").size()); }
    static void Remove() { RegDeleteTreeA(HKEY_CURRENT_USER, Key().c_str()); }

    // Stores a value the way another program would, with any type.
    static void Store(const char* section, const char* entry, DWORD type, const std::string& bytes)
    {
        HKEY key = nullptr;
        // Missing keys on the way down are created too. A failed assertion here leaves only Store,
        // so the calling test goes on without the value.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (Key() + '\\' + section).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The size is that of the bytes alone, so a caller that stores text has to pass its
        // closing zero as well.
        EXPECT_EQ(RegSetValueExA(key, entry, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The type and bytes the registry holds for the value.
    static std::pair<DWORD, std::string> Stored(const char* section, const char* entry)
    {
        char bytes[256] = {};
        DWORD size = sizeof bytes;
        DWORD type = REG_NONE;
        // Any type is accepted, and REG_EXPAND_SZ text comes back without its variables replaced.
        // On entry size is the buffer's room, on return the bytes held; a value over 256 bytes
        // fails and reads as REG_NONE.
        if (RegGetValueA(HKEY_CURRENT_USER, (Key() + '\\' + section).c_str(), entry, RRF_RT_ANY | RRF_NOEXPAND, &type,
                         bytes, &size) != ERROR_SUCCESS)
            return {REG_NONE, {}};
        return {type, std::string(bytes, size)};
    }
};

TEST_F(RegistryProfile, KeyIsTheCompanysAndTheExecutablesNameUnderTheCurrentUser)
{
    EXPECT_EQ(Profile::FilePath(), "HKEY_CURRENT_USER\\Software\\Tor`Vel\\platform_win32_tests");
    EXPECT_FALSE(Profile::ReadError());
}

TEST_F(RegistryProfile, TextsAreStringValuesReadBackByteForByte)
{
    // The second text has bytes above 0x7F. A hex escape swallows every hex digit after it, so
    // each one here is followed by a character that is none: r, n or a space.
    const std::string texts[] = {"C:\\Jeux\\Quake III\\kestro", "D:\\Spiele\\K\xE4rnt\xE9n \xA9 2004\\", ""};
    for (const std::string& text : texts) {
        Profile::WriteString("Config", "KestroPath", text);
        EXPECT_EQ(Profile::GetString("Config", "KestroPath"), text);
        // The stored size counts the closing zero, so the empty text is held as one zero byte.
        EXPECT_EQ(Stored("Config", "KestroPath"), std::make_pair(DWORD{REG_SZ}, text + '\0'));
    }
    Profile::WriteString("Settings", "MainWndPos", "0 1 -1 -1 -1 -1 10 20 400 300");
    EXPECT_EQ(Profile::GetString("Settings", "MainWndPos"), "0 1 -1 -1 -1 -1 10 20 400 300");
    EXPECT_FALSE(Profile::TakeWriteError());
}

TEST_F(RegistryProfile, BytesAreBinaryValuesReadBackWhole)
{
    // Zeros in the middle and bytes above 0x7F would expose a reader that stops at a zero or
    // mangles signed characters.
    const std::vector<unsigned char> record = {6, 0, 0, 0, 100, 0, 0, 0, 50, 0, 0, 0, 0x80, 0xFF, 0, 0};
    Profile::WriteBinary("ListCtrls", "1002", record);
    EXPECT_EQ(Profile::GetBinary("ListCtrls", "1002"), record);
    EXPECT_EQ(Stored("ListCtrls", "1002"),
              std::make_pair(DWORD{REG_BINARY}, std::string(record.begin(), record.end())));
    // The empty record replaces the sixteen bytes and still counts as present: it reads back as an
    // empty vector, not as the missing value of the next test.
    Profile::WriteBinary("ListCtrls", "1002", {});
    EXPECT_EQ(Profile::GetBinary("ListCtrls", "1002"), std::vector<unsigned char>());
}

TEST_F(RegistryProfile, MissingValuesAndValuesOfAnotherTypeReadAsMissing)
{
    EXPECT_EQ(Profile::GetString("Config", "KestroPath"), "");
    EXPECT_FALSE(Profile::GetBinary("ListCtrls", "1002"));

    Store("Config", "KestroPath", REG_BINARY, "C:\\kestro");
    // The 7 takes in the closing zero after the six characters; the 5 below does the same for
    // "abcd".
    Store("Settings", "MainWndPos", REG_EXPAND_SZ, std::string("%TEMP%", 7));
    Store("ListCtrls", "1002", REG_SZ, std::string("abcd", 5));
    Store("ListCtrls", "1003", REG_DWORD, std::string(4, '\x01'));
    EXPECT_EQ(Profile::GetString("Config", "KestroPath"), "");
    EXPECT_EQ(Profile::GetString("Settings", "MainWndPos"), "");
    EXPECT_FALSE(Profile::GetBinary("ListCtrls", "1002"));
    EXPECT_FALSE(Profile::GetBinary("ListCtrls", "1003"));
}

}  // namespace
