// The command line as parsed, option by option, and its help and version texts.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    Action action;
    std::optional<std::string> modFolder;
    std::string reportPath;
    std::string errorPart;  // a piece of the error text, for Fail
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, GivesTheActionAndItsValues)
{
    const ParseCase& c = GetParam();
    std::vector<std::string> arguments = {"zentrik"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine command = ParseCommandLine(arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.modFolder, c.modFolder);
    EXPECT_EQ(command.reportPath, c.reportPath);
    if (c.action == Action::Fail)
        EXPECT_NE(command.error.find(c.errorPart), std::string::npos) << command.error;
    else
        EXPECT_EQ(command.error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseCommandLineTest,
    ::testing::Values(
        ParseCase{"nothing opens the window on the stored folder", {}, Action::OpenWindow, {}, "", ""},
        ParseCase{"help", {"--help"}, Action::ShowHelp, {}, "", ""},
        ParseCase{"short help", {"-h"}, Action::ShowHelp, {}, "", ""},
        ParseCase{"version", {"--version"}, Action::ShowVersion, {}, "", ""},
        ParseCase{"short version", {"-v"}, Action::ShowVersion, {}, "", ""},
        ParseCase{"help wins over a report", {"--report", "out.txt", "--help"}, Action::ShowHelp, {}, "", ""},
        ParseCase{"report", {"--report", "out.txt"}, Action::WriteReport, {}, "out.txt", ""},
        ParseCase{"report with equals", {"--report=my records.txt"}, Action::WriteReport, {}, "my records.txt", ""},
        ParseCase{"mod folder opens the window on it",
                  {"--mod-folder", "mods/kestro"},
                  Action::OpenWindow,
                  "mods/kestro",
                  "",
                  ""},
        ParseCase{"report of another folder",
                  {"--report", "out.txt", "--mod-folder", "/games/q3/kestro"},
                  Action::WriteReport,
                  "/games/q3/kestro",
                  "out.txt",
                  ""},
        ParseCase{"unknown option", {"--bogus"}, Action::Fail, {}, "", "bogus"},
        ParseCase{"unknown option beats help", {"--help", "--bogus"}, Action::Fail, {}, "", "bogus"},
        ParseCase{"report without its file", {"--report"}, Action::Fail, {}, "", "report"},
        ParseCase{"empty report file", {"--report", ""}, Action::Fail, {}, "", "report"},
        ParseCase{"empty mod folder", {"--mod-folder="}, Action::Fail, {}, "", "mod-folder"},
        ParseCase{"a positional argument", {"examples/demo-mod"}, Action::Fail, {}, "", "examples/demo-mod"}));

// A folder or file name is bytes: UTF-8 or not, it reaches the scan and the report exactly as it was typed, and the
// last of several values wins even where the system's encoding cannot tell them apart.
TEST(CommandLine, FolderAndReportKeepTheirBytes)
{
    const char* argv[] = {"zentrik",      "--mod-folder", "/home/j\xc3\xb6rg/kestro", "--report=/tmp/r\xe9sum\xe9.txt",
                          "--mod-folder", "/mods/caf\xe9"};
    const CommandLine command = ParseCommandLine(ArgumentsOf(6, argv));
    EXPECT_EQ(command.action, Action::WriteReport);
    EXPECT_EQ(command.modFolder, std::string("/mods/caf\xe9"));
    EXPECT_EQ(command.reportPath, "/tmp/r\xe9sum\xe9.txt");

    const char* twoAlike[] = {"zentrik", "--mod-folder", "/mods/\xe9", "--mod-folder", "/mods/\xe8"};
    EXPECT_EQ(ParseCommandLine(ArgumentsOf(5, twoAlike)).modFolder, std::string("/mods/\xe8"));

    const char* utf8[] = {"zentrik", "--mod-folder", "/home/j\xc3\xb6rg/kestro"};
    EXPECT_EQ(ParseCommandLine(ArgumentsOf(3, utf8)).modFolder, std::string("/home/j\xc3\xb6rg/kestro"));
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOption)
{
    const std::string help = CommandLineHelp();
    EXPECT_EQ(help.rfind("Usage: " + QCoreApplication::arguments().constFirst().toStdString(), 0), 0u) << help;
    for (const char* option : {"--help", "--version", "--report <file>", "--mod-folder <folder>"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " in\n" << help;
}

}  // namespace
