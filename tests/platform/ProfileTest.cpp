// Profile texts read back byte for byte: UTF-8 as a readable string value, as always; any other bytes as bytes.
#include <gtest/gtest.h>

#include <QSettings>
#include <string>

#include "platform/Profile.h"
#include "support/ProfileReset.h"

namespace {

constexpr const char* kSection = "Config";
constexpr const char* kEntry = "KestroPath";

class ProfileText : public ::testing::Test {
protected:
    // Cleared before as well as after, so an entry left by an earlier run cannot pass for one this
    // test wrote.
    void SetUp() override { testing_support::ResetProfile(); }
    void TearDown() override { testing_support::ResetProfile(); }

    // Reads the setting directly, not through Profile, so the tests see the stored type too. The
    // key must stay kSection and kEntry joined by a slash.
    static QVariant Stored() { return testing_support::ProgramSettings().value("Config/KestroPath"); }
};

TEST_F(ProfileText, Utf8TextsAreStoredAsStrings)
{
    // Two texts are traps: the bytes EF BF BD are a genuine U+FFFD, not a sign of failed decoding,
    // and "@ByteArray(x)" looks like the notation QSettings uses for byte arrays in its files.
    for (const std::string text : {"", "/games/quake3/kestro", "/home/jos\xC3\xA9/caf\xC3\xA9 mod", "/tmp/\xEF\xBF\xBD",
                                   "@ByteArray(x)", "C:\\Quake3\\kestro\\"}) {
        Profile::WriteString(kSection, kEntry, text);
        EXPECT_EQ(Stored().typeId(), QMetaType::QString) << text;
        EXPECT_EQ(Stored().toString(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) << text;
        EXPECT_EQ(Profile::GetString(kSection, kEntry), text) << text;
    }
}

TEST_F(ProfileText, OtherBytesAreStoredAsTheyAre)
{
    // None of these is valid UTF-8: a lone 0xE9, a sequence cut after its lead byte, bytes that
    // never occur, and an encoded surrogate. Stored as strings they would not come back unchanged.
    for (const std::string bytes : {"/tmp/mod\xE9", "/tmp/\xC3", "\xFF\xFE", "/tmp/\xED\xA0\x80 surrogate"}) {
        Profile::WriteString(kSection, kEntry, bytes);
        EXPECT_EQ(Stored().typeId(), QMetaType::QByteArray) << bytes;
        EXPECT_EQ(Stored().toByteArray().toStdString(), bytes);
        EXPECT_EQ(Profile::GetString(kSection, kEntry), bytes);
    }
}

TEST_F(ProfileText, MissingEntryReadsAsTheEmptyText)
{
    EXPECT_EQ(Profile::GetString(kSection, kEntry), "");
}

}  // namespace
