// Profile texts read back byte for byte: UTF-8 as a readable string value, as always; any other bytes as bytes. A
// profile file that is no regular file is never opened nor replaced, and a write the system refuses is told.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Profile.h"
#include "support/qt/ProfileReset.h"
#include "support/qt/ProfileStandIn.h"

namespace {

constexpr const char* kSection = "Config";
constexpr const char* kEntry = "KestroPath";

class ProfileText : public ::testing::Test {
protected:
    // Resetting on both sides keeps a test from seeing an entry left by an earlier one and leaves
    // none behind.
    void SetUp() override { testing_support::ResetProfile(); }
    void TearDown() override { testing_support::ResetProfile(); }

    // Reads through QSettings instead of Profile, so a test can see the stored type as well as the
    // text. The key must match kSection and kEntry joined by a slash.
    static QVariant Stored() { return testing_support::ProgramSettings().value("Config/KestroPath"); }
};

TEST_F(ProfileText, Utf8TextsAreStoredAsStrings)
{
    // The bytes EF BF BD are valid UTF-8 for U+FFFD, the character decoders put in for bad input,
    // so its presence must not count as a failed decoding. "@ByteArray(x)" looks like the settings
    // library's own mark for bytes and must still come back as text, as must the backslashes.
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
    // None of these is valid UTF-8: a lead byte E9 or C3 with nothing after it, FF and FE, which
    // never occur in it, and ED A0 80, which would encode the surrogate D800.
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

TEST_F(ProfileText, FileIsWhereTheSettingsLibraryKeepsOurOrganisationsAndApplicationsSettings)
{
    EXPECT_EQ(QString::fromLocal8Bit(Profile::FilePath()), testing_support::ProgramSettings().fileName());
}

// The settings library splits a text written by hand without quotes at its commas.
TEST_F(ProfileText, TextWrittenByHandWithoutQuotesReadsAsItWasWritten)
{
    // Each line is an entry as a user would type it, beside the text GetString must give. In
    // "a,,b," the empty items count too, so joining the pieces again must keep both the double and
    // the last comma.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"v0=0,1,-1,-1,-1,-1,120,90,920,590", "0,1,-1,-1,-1,-1,120,90,920,590"},
        {"v1=/games/q3,kestro", "/games/q3,kestro"},
        {"v2=a,,b,", "a,,b,"},
        {"v3=\"0,1,-1\"", "0,1,-1"},
        {"v4=plain", "plain"},
        // Blanks beside a comma are dropped by the library before the program sees the items.
        {"v5=0, 1 ,2", "0,1,2"},
    };
    std::string file = "[Settings]\n";
    for (const auto& c : cases) file += std::string(c.line) + "\n";
    // An output stream makes no folders, so the profile's folder has to exist before the file is
    // opened.
    std::filesystem::create_directories(std::filesystem::path(Profile::FilePath()).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first read.
    std::ofstream(Profile::FilePath(), std::ios::binary | std::ios::trunc) << file;
    for (const auto& c : cases) {
        // Takes the characters before the equals sign as the entry's name: "v1=/games/q3,kestro"
        // gives "v1".
        const std::string entry(c.line, std::string_view(c.line).find('='));
        EXPECT_EQ(Profile::GetString("Settings", entry.c_str()), c.text) << c.line;
    }
}

TEST_F(ProfileText, FileThatIsNoRegularFileIsNeitherOpenedNorReplaced)
{
    namespace fs = std::filesystem;
    const struct {
        testing_support::ProfileKind kind;
        fs::file_type type;
        const char* reason;
    } cases[] = {
        {testing_support::ProfileKind::Pipe, fs::file_type::fifo, "Not a regular file"},
        {testing_support::ProfileKind::PipeWithWriter, fs::file_type::fifo, "Not a regular file"},
        {testing_support::ProfileKind::Folder, fs::file_type::directory, "Is a directory"},
    };
    for (const auto& c : cases) {
        const testing_support::ProfileStandIn standIn(Profile::FilePath(), c.kind);
        ASSERT_TRUE(standIn.made()) << c.reason;
        // Opening a pipe without a writer for reading would normally block, so the kind of file
        // has to be found out without opening it.
        const std::optional<ProfileError> error = Profile::ReadError();
        ASSERT_TRUE(error.has_value()) << c.reason;
        EXPECT_EQ(error->path, Profile::FilePath());
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(Profile::GetString(kSection, kEntry), "");
        EXPECT_EQ(Profile::GetBinary(kSection, kEntry), std::nullopt);
        Profile::WriteString(kSection, kEntry, "/games/kestro");
        Profile::WriteBinary(kSection, kEntry, {1, 2, 3});
        // Left undone without a word: the start-up has told the user once.
        EXPECT_EQ(Profile::TakeWriteError(), std::nullopt) << c.reason;
        // symlink_status looks at the path itself without following a link. The type must be
        // unchanged after both writes, which rules out a file put in its place.
        EXPECT_EQ(fs::symlink_status(Profile::FilePath()).type(), c.type) << c.reason;
        const fs::path folder = fs::path(Profile::FilePath()).parent_path();
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "something was made beside the profile";
    }
}

TEST_F(ProfileText, WriteTheSystemRefusesIsToldOnceWithTheProfileAndTheReason)
{
    // Puts a file where the profile's folder should be, so no path below it can be opened or
    // created.
    const testing_support::ProfileStandIn standIn(Profile::FilePath(), testing_support::ProfileKind::FileForItsFolder);
    ASSERT_TRUE(standIn.made());
    // Nothing can be there, so there is nothing to read.
    EXPECT_EQ(Profile::ReadError(), std::nullopt);
    EXPECT_EQ(Profile::GetString(kSection, kEntry), "");

    Profile::WriteString(kSection, kEntry, "/games/kestro");
    Profile::WriteBinary("ListCtrls", "1002", {6, 0, 0, 0});
    // Two writes have failed by now, yet one error is kept for both. Taking it clears it, so the
    // second take below finds nothing.
    const std::optional<ProfileError> error = Profile::TakeWriteError();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, Profile::FilePath());
    EXPECT_EQ(error->reason, "Not a directory");
    EXPECT_EQ(Profile::TakeWriteError(), std::nullopt);
}

}  // namespace
