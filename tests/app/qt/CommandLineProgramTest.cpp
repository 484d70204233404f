// The program run from a shell or a script: each option, Qt's among them, what it prints where, its exit status, and a
// profile that no run of the command line ever writes to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "support/posix/OtherUser.h"
#include "support/posix/UnusualEntries.h"
#include "support/qt/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ModFolder;
using testing_support::ProgramResult;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
const QString kProgram = QStringLiteral(ZENTRIK_EXECUTABLE);

using testing_support::ReadBytes;

const std::string kRule(103, '=');

// The program and arguments that run `arguments` of our program as a user whom folder permissions bind: as root,
// through setpriv as "nobody", since root may list any folder.
std::pair<QString, QStringList> AsOtherUser(const QStringList& arguments)
{
    if (::geteuid() != 0)
        return {kProgram, arguments};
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
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_work.isValid());
        m_mod.WriteMany(3, "map");
    }

    // Runs the program in the test's working folder, with the environment variables of `settings` set, and checks
    // that the run left the profile folder as it was.
    ProgramResult Run(const QStringList& arguments, const QList<std::pair<QString, QString>>& settings = {})
    {
        const std::map<std::string, std::string> before = ProfileFiles();
        ProgramResult result =
            testing_support::RunProgram(kProgram, arguments, m_config.path(), m_work.path(), settings);
        EXPECT_EQ(ProfileFiles(), before) << "the run wrote to the profile";
        return result;
    }

    // The profile as the window would have stored it.
    void StoreModFolder(const std::string& folder)
    {
        QSettings settings(m_config.filePath(QStringLiteral("Tor`Vel/zentrik.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Config/KestroPath"), QString::fromLocal8Bit(folder));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    // Every entry below the profile folder with its contents (folders with none).
    [[nodiscard]] std::map<std::string, std::string> ProfileFiles() const
    {
        std::map<std::string, std::string> files;
        for (const QString& entry : testing_support::EntriesBelow(m_config.path())) {
            const fs::path path = fs::path(m_config.path().toStdString()) / entry.toStdString();
            files[entry.toStdString()] = fs::is_regular_file(path) ? ReadBytes(path) : std::string();
        }
        return files;
    }

    [[nodiscard]] fs::path InWork(const std::string& name) const
    {
        return fs::path(m_work.path().toStdString()) / name;
    }

    // A mod folder called `name` in the working folder, holding `count` records of maps called `prefix`0, 1, ...
    void ModFolderInWork(const std::string& name, const std::string& prefix, int count) const
    {
        const fs::path records = InWork(name) / "system" / "records";
        fs::create_directories(records);
        for (int i = 0; i < count; ++i)
            std::ofstream(records / (prefix + std::to_string(i) + "_ks_vq3.rec"), std::ios::binary)
                << testing_support::RecordBlock(i);
    }

    QTemporaryDir m_config;
    QTemporaryDir m_work;
    ModFolder m_mod;
};

TEST_F(CommandLineProgramTest, HelpAndVersionPrintOnStandardOutputAndSucceed)
{
    const ProgramResult help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // The program is started by its whole path; the usage names it as its users type it.
    EXPECT_EQ(help.out.rfind("Usage: zentrik [options]\n", 0), 0u) << help.out;
    EXPECT_TRUE(Contains(help.out, "--report <file>")) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramResult version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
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
        {{"-platfrom", "offscreen"}, "zentrik: Unknown option 'platfrom'.\n"},
        {{"--mod-folder", m_mod.path().c_str(), "-platform"}, "zentrik: Missing value after '-platform'.\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, kExitUsage) << c.error;
        EXPECT_EQ(result.out, "") << c.error;
        EXPECT_EQ(result.err.rfind(c.error + "\nUsage: ", 0), 0u) << result.err;
    }
    EXPECT_TRUE(ProfileFiles().empty());
}

TEST_F(CommandLineProgramTest, ReportOfTheStoredFolderPrintsTheCount)
{
    StoreModFolder(m_mod.path());

    const ProgramResult result = Run({QStringLiteral("--report"), QStringLiteral("Records.txt")});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, SavedRecordsText(3, "Records.txt") + "\n");
    EXPECT_EQ(result.err, "");
    const std::string report = ReadBytes(InWork("Records.txt"));
    for (const char* map : {"map0 ", "map1 ", "map2 "}) EXPECT_TRUE(Contains(report, map)) << map << " in\n" << report;
}

TEST_F(CommandLineProgramTest, ModFolderReplacesTheStoredOneForThisRunOnly)
{
    const ModFolder other;
    other.WriteMany(5, "other");
    for (const bool stored : {false, true}) {
        if (stored)
            StoreModFolder(m_mod.path());
        const fs::path report = InWork(stored ? "over-stored.txt" : "no-stored.txt");

        const ProgramResult result = Run({"--mod-folder", other.path().c_str(), "--report", report.c_str()});

        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, SavedRecordsText(5, report.string()) + "\n");
        EXPECT_TRUE(Contains(ReadBytes(report), "other4 "));
        EXPECT_EQ(ProfileFiles().empty(), !stored);
    }
}

// An option's value is the argument after it, whatever it looks like: the report is written where the parser says and
// of the folder it says, and no second reading of the arguments picks another file or folder.
TEST_F(CommandLineProgramTest, AnOptionsValueIsTheArgumentAfterItWhateverItLooksLike)
{
    ModFolderInWork("B", "other", 2);
    const ProgramResult named = Run({"--mod-folder", m_mod.path().c_str(), "--report", "--mod-folder=B"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out, SavedRecordsText(3, "--mod-folder=B") + "\n");
    const std::string report = ReadBytes(InWork("--mod-folder=B"));
    EXPECT_TRUE(Contains(report, "map2 ")) << report;
    EXPECT_FALSE(Contains(report, "other")) << report;

    ModFolderInWork("--report=evil.txt", "folder", 2);
    const ProgramResult folder = Run({"--report", "good.txt", "--mod-folder", "--report=evil.txt"});
    EXPECT_EQ(folder.exitCode, 0) << folder.err;
    EXPECT_EQ(folder.out, SavedRecordsText(2, "good.txt") + "\n");
    EXPECT_TRUE(Contains(ReadBytes(InWork("good.txt")), "folder1 "));
    EXPECT_FALSE(fs::exists(InWork("evil.txt")));
}

// Qt's own options reach Qt, among the program's options or without them: a platform plugin that does not exist is
// Qt's to refuse, in its own words, before any window.
TEST_F(CommandLineProgramTest, QtsOptionsReachQt)
{
    const QTemporaryDir noPlugins;
    const std::string noPluginsPath = noPlugins.path().toStdString();
    const struct {
        QStringList arguments;
        std::string qtRefusal;
    } cases[] = {
        {{"-platform", "no-such-platform"}, "\"no-such-platform\""},
        {{"--mod-folder", m_mod.path().c_str(), "-style", "fusion", "--platform", "no-such-platform", "-reverse"},
         "\"no-such-platform\""},
        {{"-platformpluginpath", noPlugins.path(), "-platform", "no-such-platform", "--mod-folder",
          m_mod.path().c_str()},
         "\"no-such-platform\" in \"" + noPluginsPath + "\""},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Run(c.arguments);
        EXPECT_NE(result.exitCode, 0) << c.qtRefusal;
        EXPECT_NE(result.exitCode, kExitUsage) << result.err;
        EXPECT_TRUE(Contains(result.err, "Could not find the Qt platform plugin " + c.qtRefusal)) << result.err;
        EXPECT_FALSE(Contains(result.err, "Usage:")) << result.err;
    }

    const ProgramResult report =
        Run({"-style", "fusion", "--report", "r.txt", "-platform", "offscreen", "--mod-folder", m_mod.path().c_str()});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out, SavedRecordsText(3, "r.txt") + "\n");
}

TEST_F(CommandLineProgramTest, NoUsableModFolderIsAnErrorAndWritesNoReport)
{
    const fs::path file = InWork("a-file");
    std::ofstream(file) << "not a folder";
    const std::string gone = (fs::path(m_mod.path()) / "gone").string();
    // A folder the system cannot even look for is told by its reason, not as missing.
    const std::string tooLong = "/" + std::string(5000, 'x');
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
        {"given one too long", "", {"--mod-folder", tooLong.c_str()}, "\" cannot be opened: File name too long\n"},
    };
    for (const auto& c : cases) {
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
    openToAll(report.string());
    fs::permissions(m_mod.Records(), fs::perms::owner_write | fs::perms::owner_exec);
    const std::pair<QString, QStringList> line =
        AsOtherUser({"--mod-folder", m_mod.path().c_str(), "--report", report.c_str()});
    const auto run = [&] {
        return testing_support::RunProgram(line.first, line.second, m_config.path(), m_work.path());
    };

    const ProgramResult denied = run();

    EXPECT_EQ(denied.exitCode, kExitFailure);
    EXPECT_EQ(denied.out, "");
    EXPECT_EQ(denied.err, "zentrik: the records folder \"" + m_mod.Records().string() +
                              "/\" cannot be listed: Permission denied\n");
    EXPECT_EQ(ReadBytes(report), "the old report\n");

    fs::permissions(m_mod.Records(), fs::perms::owner_read | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    const ProgramResult listed = run();
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, SavedRecordsText(3, report.string()) + "\n");
}

TEST_F(CommandLineProgramTest, UnwritableReportIsAnErrorAndLeavesWhatWasThere)
{
    fs::create_directory(InWork("a-folder"));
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
    EXPECT_TRUE(fs::is_directory(InWork("a-folder")));
    EXPECT_TRUE(fs::is_empty(InWork("a-folder")));
    EXPECT_FALSE(fs::exists(InWork("missing")));
}

// A whole report of the three maps the fixture's mod folder holds: from its first rule line to its last.
::testing::AssertionResult IsReportOfThreeMaps(const std::string& text)
{
    if (text.rfind(kRule + "\n", 0) != 0 || text.size() < kRule.size() ||
        text.compare(text.size() - kRule.size() - 1, std::string::npos, "\n" + kRule) != 0)
        return ::testing::AssertionFailure() << "not a whole report:\n" << text;
    for (const char* map : {"map0 ", "map1 ", "map2 "}) {
        if (!Contains(text, map))
            return ::testing::AssertionFailure() << map << "missing in\n" << text;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CommandLineProgramTest, ReportToStandardOutputPrintsItWithTheCountOnStandardError)
{
    const ProgramResult dash = Run({"--mod-folder", m_mod.path().c_str(), "--report", "-"});

    EXPECT_EQ(dash.exitCode, 0) << dash.err;
    EXPECT_TRUE(IsReportOfThreeMaps(dash.out));
    EXPECT_EQ(dash.err, SavedRecordsText(3, "-") + "\n");
    EXPECT_TRUE(fs::is_empty(m_work.path().toStdString()));

    // The name of standard output is written to as it is; the count follows the report there.
    const ProgramResult named = Run({"--mod-folder", m_mod.path().c_str(), "--report", "/dev/stdout"});

    EXPECT_EQ(named.exitCode, 0) << named.err;
    const std::string count = SavedRecordsText(3, "/dev/stdout") + "\n";
    ASSERT_GT(named.out.size(), count.size());
    EXPECT_TRUE(IsReportOfThreeMaps(named.out.substr(0, named.out.size() - count.size())));
    EXPECT_EQ(named.out.substr(named.out.size() - count.size()), count);
    EXPECT_EQ(named.err, "");
}

// The report runs in the user's locale, as the window does: the player's name is padded by its characters where the
// code set is UTF-8, by its bytes in the C locale.
TEST_F(CommandLineProgramTest, ReportPadsThePlayersNameInTheUsersLocale)
{
    std::ofstream(m_mod.path() + "/q3config.cfg") << "seta ks_name \"Jos\xC3\xA9\"\n";
    const struct {
        const char* locale;
        std::size_t spaces;
    } cases[] = {{"C.UTF-8", 32}, {"C", 31}};
    for (const auto& c : cases) {
        const ProgramResult result = Run({"--mod-folder", m_mod.path().c_str(), "--report", "-"},
                                         {{QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale)}});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::string title =
            "Records File For \"Jos\xC3\xA9\"" + std::string(c.spaces, ' ') + "Generated by Zentrik\n";
        EXPECT_TRUE(Contains(result.out, "\n" + title)) << c.locale << ":\n" << result.out.substr(0, 300);
    }
}

TEST_F(CommandLineProgramTest, ReportIntoANamedPipeReachesItsReader)
{
    const fs::path pipe = InWork("records.pipe");
    ASSERT_TRUE(testing_support::MakeFifo(pipe.string()));
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    const ProgramResult result = Run({"--mod-folder", m_mod.path().c_str(), "--report", pipe.c_str()});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, SavedRecordsText(3, pipe.string()) + "\n");
    std::string received;
    char buffer[4096];
    for (ssize_t n = ::read(reader, buffer, sizeof buffer); n > 0; n = ::read(reader, buffer, sizeof buffer))
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_TRUE(IsReportOfThreeMaps(received));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(CommandLineProgramTest, ReportKeepsTheLinksAndBitsOfWhatItReplaces)
{
    fs::create_directory(InWork("synced"));
    std::ofstream(InWork("synced/records.txt")) << "former";
    fs::permissions(InWork("synced/records.txt"), fs::perms(0600));
    fs::create_symlink("synced/records.txt", InWork("link.txt"));
    std::ofstream(InWork("shared.txt")) << "former";
    fs::create_hard_link(InWork("shared.txt"), InWork("synced/shared.txt"));

    for (const char* name : {"link.txt", "shared.txt"}) {
        const ProgramResult result = Run({"--mod-folder", m_mod.path().c_str(), "--report", name});
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
    }

    EXPECT_TRUE(fs::is_symlink(InWork("link.txt")));
    EXPECT_EQ(fs::read_symlink(InWork("link.txt")), "synced/records.txt");
    EXPECT_TRUE(IsReportOfThreeMaps(ReadBytes(InWork("synced/records.txt"))));
    EXPECT_EQ(fs::status(InWork("synced/records.txt")).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::hard_link_count(InWork("shared.txt")), 2u);
    EXPECT_TRUE(IsReportOfThreeMaps(ReadBytes(InWork("synced/shared.txt"))));
    EXPECT_EQ(testing_support::EntriesBelow(m_work.path()),
              QStringList({"link.txt", "shared.txt", "synced", "synced/records.txt", "synced/shared.txt"}));
}

}  // namespace
