// The program run from a shell or a script: each option, what it prints where, its exit status, and a profile that
// no run of the command line ever writes to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <utility>

#include "outputs/OutputMessages.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/OtherUser.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ModFolder;
using testing_support::ProgramResult;

// Status 1 is a run that understood its arguments but could not do its work; 2 is a command line
// that could not be read.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
const QString kProgram = QStringLiteral(ZENTRIK_EXECUTABLE);

using testing_support::ReadBytes;

// The program and arguments that run `arguments` of our program as a user whom folder permissions bind: as root,
// through setpriv as "nobody", since root may list any folder.
std::pair<QString, QStringList> AsOtherUser(const QStringList& arguments)
{
    if (::geteuid() != 0)
        return {kProgram, arguments};
    // --clear-groups drops root's supplementary groups, so that the new user gets no access
    // through them.
    const QString nobody = QString::number(testing_support::kNobody);
    return {
        QStringLiteral("setpriv"),
        QStringList{"--reuid=" + nobody, "--regid=" + nobody, QStringLiteral("--clear-groups"), kProgram} + arguments};
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CommandLineProgramTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. The three records named "map" are
    // what the tests expect to find again, by count and by name, in messages and reports.
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_work.isValid());
        m_mod.WriteMany(3, "map");
    }

    // Runs the program in the test's working folder and checks that the run left the profile folder as it was.
    ProgramResult Run(const QStringList& arguments)
    {
        // Names and contents are compared, so a changed file counts as well as a new or a removed
        // one.
        const std::map<std::string, std::string> before = ProfileFiles();
        ProgramResult result = testing_support::RunProgram(kProgram, arguments, m_config.path(), m_work.path());
        // Non-fatal, as a fatal assertion needs a function that returns void; the caller still
        // gets the result to check.
        EXPECT_EQ(ProfileFiles(), before) << "the run wrote to the profile";
        return result;
    }

    // The profile as the window would have stored it.
    void StoreModFolder(const std::string& folder)
    {
        QSettings settings(m_config.filePath(QStringLiteral("Tor`Vel/zentrik.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Config/KestroPath"), QString::fromLocal8Bit(folder));
        // Writes the file out now, so that the program, a separate process, finds it.
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    // Every entry below the profile folder with its contents (folders with none).
    [[nodiscard]] std::map<std::string, std::string> ProfileFiles() const
    {
        std::map<std::string, std::string> files;
        for (const QString& entry : testing_support::EntriesBelow(m_config.path())) {
            const fs::path path = fs::path(m_config.path().toStdString()) / entry.toStdString();
            // A folder maps to an empty text, so even an empty folder left by a run shows as a
            // difference.
            files[entry.toStdString()] = fs::is_regular_file(path) ? ReadBytes(path) : std::string();
        }
        return files;
    }

    [[nodiscard]] fs::path InWork(const std::string& name) const
    {
        return fs::path(m_work.path().toStdString()) / name;
    }

    // Fresh for each test, since GoogleTest makes a new fixture object per test, and removed with
    // it.
    QTemporaryDir m_config;
    QTemporaryDir m_work;
    ModFolder m_mod;
};

TEST_F(CommandLineProgramTest, HelpAndVersionPrintOnStandardOutputAndSucceed)
{
    const ProgramResult help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // rfind from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(help.out.rfind("Usage: " + kProgram.toStdString() + " [options]\n", 0), 0u) << help.out;
    EXPECT_TRUE(Contains(help.out, "--report <file>")) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramResult version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output has to match: "zentrik 1.2" or "zentrik 1.2.3" with its line end passes,
    // "zentrik 1" does not.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("zentrik [0-9]+\\.[0-9]+(\\.[0-9]+)*\n"))) << version.out;
    EXPECT_EQ(version.err, "");
    EXPECT_TRUE(ProfileFiles().empty());
}

TEST_F(CommandLineProgramTest, BadArgumentsPrintTheErrorAndTheUsageOnStandardErrorAndFail)
{
    const struct {
        QStringList arguments;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "zentrik: Unknown option 'bogus'.\n"},
        {{"--report"}, "zentrik: Missing value after '--report'.\n"},
        {{"--mod-folder", m_mod.path().c_str(), "stray"}, "zentrik: Unexpected argument 'stray'.\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, kExitUsage) << c.error;
        EXPECT_EQ(result.out, "") << c.error;
        // c.error already ends its line, so the further line end demands a blank line between the
        // error and the usage.
        EXPECT_EQ(result.err.rfind(c.error + "\nUsage: ", 0), 0u) << result.err;
    }
    EXPECT_TRUE(ProfileFiles().empty());
}

TEST_F(CommandLineProgramTest, ReportOfTheStoredFolderPrintsTheCount)
{
    StoreModFolder(m_mod.path());

    // The relative name is taken from the work folder, where the run starts, and the message
    // repeats it as given.
    const ProgramResult result = Run({QStringLiteral("--report"), QStringLiteral("Records.txt")});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, SavedRecordsText(3, "Records.txt") + "\n");
    EXPECT_EQ(result.err, "");
    const std::string report = ReadBytes(InWork("Records.txt"));
    // The space after each name keeps "map1" from matching a longer name such as "map10".
    for (const char* map : {"map0 ", "map1 ", "map2 "}) EXPECT_TRUE(Contains(report, map)) << map << " in\n" << report;
}

TEST_F(CommandLineProgramTest, ModFolderReplacesTheStoredOneForThisRunOnly)
{
    const ModFolder other;
    other.WriteMany(5, "other");
    // The round without a stored folder has to come first, because the file StoreModFolder writes
    // stays in the profile. Five records against the stored three tell which folder was read.
    for (const bool stored : {false, true}) {
        if (stored)
            StoreModFolder(m_mod.path());
        const fs::path report = InWork(stored ? "over-stored.txt" : "no-stored.txt");

        const ProgramResult result = Run({"--mod-folder", other.path().c_str(), "--report", report.c_str()});

        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, SavedRecordsText(5, report.string()) + "\n");
        EXPECT_TRUE(Contains(ReadBytes(report), "other4 "));
        // After the first round the profile is still empty, so the folder given was not stored.
        EXPECT_EQ(ProfileFiles().empty(), !stored);
    }
}

TEST_F(CommandLineProgramTest, NoUsableModFolderIsAnErrorAndWritesNoReport)
{
    const fs::path file = InWork("a-file");
    std::ofstream(file) << "not a folder";
    const std::string gone = (fs::path(m_mod.path()) / "gone").string();
    // The first two cases give no folder, so the stored value or its absence decides. The third
    // stores a good folder and gives a missing one: the run must fail rather than fall back on the
    // stored one.
    const struct {
        const char* name;
        std::string stored;  // empty: none stored
        QStringList arguments;
        std::string error;
    } cases[] = {
        {"none stored", "", {}, "zentrik: no mod folder is stored"},
        {"stored one gone", gone, {}, "zentrik: the mod folder \"" + gone + "\" does not exist"},
        {"given one gone", m_mod.path(), {"--mod-folder", gone.c_str()}, "\"" + gone + "\" does not exist"},
        {"given a file", "", {"--mod-folder", file.c_str()}, "\"" + file.string() + "\" does not exist or is not"},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so what an earlier one stored has to go; where there is no
        // file the call merely returns false.
        QFile::remove(m_config.filePath(QStringLiteral("Tor`Vel/zentrik.conf")));
        if (!c.stored.empty())
            StoreModFolder(c.stored);

        const ProgramResult result =
            Run(c.arguments + QStringList{QStringLiteral("--report"), QStringLiteral("r.txt")});

        EXPECT_EQ(result.exitCode, kExitFailure) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        EXPECT_TRUE(Contains(result.err, c.error)) << c.name << ": " << result.err;
        EXPECT_FALSE(fs::exists(InWork("r.txt"))) << c.name;
    }
}

TEST_F(CommandLineProgramTest, WindowOnAMissingFolderIsRefusedBeforeAnyWindow)
{
    const std::string gone = (fs::path(m_mod.path()) / "gone").string();

    // Without --report this run would open the window, so it shows that the folder is checked on
    // that path too.
    const ProgramResult result = Run({"--mod-folder", gone.c_str()});

    EXPECT_EQ(result.exitCode, kExitFailure);
    EXPECT_EQ(result.err, "zentrik: the mod folder \"" + gone + "\" does not exist or is not a folder\n");
    EXPECT_TRUE(ProfileFiles().empty());
}

// A records folder that exists but may not be listed is no empty folder: the run fails and the old report stays.
TEST_F(CommandLineProgramTest, RecordsFolderThatCannotBeListedIsAnErrorAndLeavesTheOldReport)
{
    // Everything but the records folder open to the other user, so that only the listing can stop the run.
    const auto openToAll = [](const std::string& path) {
        fs::permissions(path, fs::perms::all, fs::perm_options::add);
    };
    openToAll(m_config.path().toStdString());
    openToAll(m_work.path().toStdString());
    fs::permissions(m_mod.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path report = InWork("Records.txt");
    std::ofstream(report) << "the old report\n";
    // The second run has to overwrite this file as the other user.
    openToAll(report.string());
    // Replaces the permissions instead of adding to them: 0300 lets the owner enter and write but
    // not list, and leaves other users nothing.
    fs::permissions(m_mod.Records(), fs::perms::owner_write | fs::perms::owner_exec);
    const std::pair<QString, QStringList> line =
        AsOtherUser({"--mod-folder", m_mod.path().c_str(), "--report", report.c_str()});
    // Bypasses Run, which starts kProgram itself, because under root the program to start is
    // setpriv.
    const auto run = [&] {
        return testing_support::RunProgram(line.first, line.second, m_config.path(), m_work.path());
    };

    const ProgramResult denied = run();

    EXPECT_EQ(denied.exitCode, kExitFailure);
    EXPECT_EQ(denied.out, "");
    EXPECT_EQ(denied.err, "zentrik: the records folder \"" + m_mod.Records().string() +
                              "/\" cannot be listed: Permission denied\n");
    EXPECT_EQ(ReadBytes(report), "the old report\n");

    // Adds to 0300 and gives 0705, enough for the owner as well as for the other user. The same
    // command then succeeds, which shows that the permissions of this folder alone had stopped it.
    fs::permissions(m_mod.Records(), fs::perms::owner_read | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    const ProgramResult listed = run();
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, SavedRecordsText(3, report.string()) + "\n");
}

TEST_F(CommandLineProgramTest, UnwritableReportIsAnErrorAndLeavesWhatWasThere)
{
    fs::create_directory(InWork("a-folder"));
    // The sentences are the system's own error texts for a missing parent folder and for a target
    // that is a folder.
    const struct {
        std::string path;
        std::string sentence;
    } cases[] = {
        {InWork("missing/Records.txt").string(), "No such file or directory"},
        {InWork("a-folder").string(), "Is a directory"},
    };
    for (const auto& c : cases) {
        const ProgramResult result =
            Run({"--mod-folder", m_mod.path().c_str(), "--report", QString::fromStdString(c.path)});

        EXPECT_EQ(result.exitCode, kExitFailure) << c.path;
        EXPECT_EQ(result.out, "") << c.path;
        EXPECT_EQ(result.err, "Error : \"" + c.path + "\" -> " + c.sentence + "\n") << c.path;
    }
    // The folder was not replaced, no partial file was left in it, and the missing parent was not
    // created.
    EXPECT_TRUE(fs::is_directory(InWork("a-folder")));
    EXPECT_TRUE(fs::is_empty(InWork("a-folder")));
    EXPECT_FALSE(fs::exists(InWork("missing")));
}

}  // namespace
