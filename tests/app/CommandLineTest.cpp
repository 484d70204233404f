// The command line as parsed, option by option, Qt's own options among them, and its help and version texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/ArgumentVector.h"
#include "app/CommandLine.h"
#include "app/QtApplicationOptions.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"

namespace {

using Action = CommandLine::Action;
using Arguments = std::vector<std::string>;

// One command line and what the parser must make of it. A modFolder of {} is nullopt, no folder
// given, which is not the same as an empty text.
struct ParseCase {
    const char* name;
    Arguments arguments;  // after the program's name
    Action action;
    std::optional<std::string> modFolder;
    std::string reportPath;
    std::string errorPart;       // a piece of the error text, for Fail
    Arguments toolkitArguments;  // what Qt gets after the program's name
};

// GoogleTest finds this through the type's namespace, so it has to stay beside ParseCase. It makes
// a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Parses as if the program had been started as "zentrik", with Qt's options known unless the test
// passes another list.
CommandLine Parse(const Arguments& afterName, const std::vector<ToolkitOption>& toolkitOptions = QtApplicationOptions())
{
    Arguments arguments = {"zentrik"};
    arguments.insert(arguments.end(), afterName.begin(), afterName.end());
    return ParseCommandLine(arguments, toolkitOptions);
}

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

// Runs once for each ParseCase listed below. Folder and path are compared even for help and
// failures, which must leave them unset though the line gave them: "--mod-folder m -platform"
// fails and yields no folder.
TEST_P(ParseCommandLineTest, GivesTheActionItsValuesAndQtsOptions)
{
    const ParseCase& c = GetParam();
    const CommandLine command = Parse(c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.modFolder, c.modFolder);
    EXPECT_EQ(command.reportPath, c.reportPath);
    // A failed parse is held to a piece of its text, and its toolkit arguments are not looked at;
    // a good one must leave the error empty.
    if (c.action == Action::Fail) {
        EXPECT_NE(command.error.find(c.errorPart), std::string::npos) << command.error;
    } else {
        EXPECT_EQ(command.error, "");
        EXPECT_EQ(command.toolkitArguments, c.toolkitArguments);
    }
}

// The cases fix how options rank and combine. An unknown option outranks help, and help outranks
// version and a report. Of repeated values the last counts. Qt's options are lifted out with their
// values, in their order. Our options take the next argument as it stands, so "--mod-folder
// -style" opens the folder "-style" and passes Qt nothing. Where Qt's option comes before one of
// ours, as in "-qwindowtitle --report r.txt", ours is still recognised and Qt's is left without
// its value, which is an error.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseCommandLineTest,
    ::testing::Values(
        ParseCase{"nothing opens the window on the stored folder", {}, Action::OpenWindow, {}, "", "", {}},
        ParseCase{"help", {"--help"}, Action::ShowHelp, {}, "", "", {}},
        ParseCase{"short help", {"-h"}, Action::ShowHelp, {}, "", "", {}},
        ParseCase{"version", {"--version"}, Action::ShowVersion, {}, "", "", {}},
        ParseCase{"short version", {"-v"}, Action::ShowVersion, {}, "", "", {}},
        ParseCase{"help wins over a report", {"--report", "out.txt", "--help"}, Action::ShowHelp, {}, "", "", {}},
        ParseCase{"help and version in one", {"-vh"}, Action::ShowHelp, {}, "", "", {}},
        ParseCase{"report", {"--report", "out.txt"}, Action::WriteReport, {}, "out.txt", "", {}},
        ParseCase{"report with equals", {"--report=my records.txt"}, Action::WriteReport, {}, "my records.txt", "", {}},
        ParseCase{"mod folder opens the window on it",
                  {"--mod-folder", "mods/kestro"},
                  Action::OpenWindow,
                  "mods/kestro",
                  "",
                  "",
                  {}},
        ParseCase{"report of another folder",
                  {"--report", "out.txt", "--mod-folder", "/games/q3/kestro"},
                  Action::WriteReport,
                  "/games/q3/kestro",
                  "out.txt",
                  "",
                  {}},
        ParseCase{
            "the last of two values counts", {"--report", "a", "--report=b"}, Action::WriteReport, {}, "b", "", {}},
        // A value is the next argument whatever it looks like, so no option hides in a value.
        ParseCase{"a report named like an option",
                  {"--mod-folder", "A", "--report", "--mod-folder=B"},
                  Action::WriteReport,
                  "A",
                  "--mod-folder=B",
                  "",
                  {}},
        ParseCase{"a folder named like an option",
                  {"--report", "good.txt", "--mod-folder", "--report=evil.txt"},
                  Action::WriteReport,
                  "--report=evil.txt",
                  "good.txt",
                  "",
                  {}},
        ParseCase{
            "a folder named like Qt's option", {"--mod-folder", "-style"}, Action::OpenWindow, "-style", "", "", {}},
        ParseCase{"a report named -", {"--report", "-"}, Action::WriteReport, {}, "-", "", {}},
        ParseCase{"Qt's options alone",
                  {"-platform", "offscreen"},
                  Action::OpenWindow,
                  {},
                  "",
                  "",
                  {"-platform", "offscreen"}},
        ParseCase{"Qt's options among ours, in their order",
                  {"-style", "fusion", "--mod-folder", "m", "-reverse", "--geometry", "640x480+0+0",
                   "-stylesheet=a.qss", "--qwindowtitle", "My records"},
                  Action::OpenWindow,
                  "m",
                  "",
                  "",
                  {"-style", "fusion", "-reverse", "--geometry", "640x480+0+0", "-stylesheet=a.qss", "--qwindowtitle",
                   "My records"}},
        ParseCase{"Qt's options with a report",
                  {"--report", "r.txt", "-platform", "minimal"},
                  Action::WriteReport,
                  {},
                  "r.txt",
                  "",
                  {"-platform", "minimal"}},
        ParseCase{"-- ends the options and nothing follows",
                  {"--mod-folder", "m", "--"},
                  Action::OpenWindow,
                  "m",
                  "",
                  "",
                  {}},
        ParseCase{"unknown option", {"--bogus"}, Action::Fail, {}, "", "Unknown option 'bogus'.", {}},
        ParseCase{"unknown option with a value", {"--bogus=1"}, Action::Fail, {}, "", "Unknown option 'bogus'.", {}},
        ParseCase{"unknown option beats help", {"--help", "--bogus"}, Action::Fail, {}, "", "bogus", {}},
        ParseCase{"misspelt Qt option", {"-platfrom", "xcb"}, Action::Fail, {}, "", "Unknown option 'platfrom'.", {}},
        ParseCase{"Qt's option without its value",
                  {"--mod-folder", "m", "-platform"},
                  Action::Fail,
                  {},
                  "",
                  "Missing value after '-platform'.",
                  {}},
        ParseCase{"Qt's option whose value our option took",
                  {"-qwindowtitle", "--report", "r.txt"},
                  Action::Fail,
                  {},
                  "",
                  "Missing value after '-qwindowtitle'.",
                  {}},
        ParseCase{
            "Qt's option that takes no value after =", {"-platform=xcb"}, Action::Fail, {}, "", "Unexpected value", {}},
        ParseCase{"Qt's flag given a value", {"-reverse=yes"}, Action::Fail, {}, "", "option 'reverse'", {}},
        ParseCase{"Qt's option after --", {"--", "-platform", "xcb"}, Action::Fail, {}, "", "argument '-platform'", {}},
        ParseCase{"-- is no value of Qt's", {"-qwindowtitle", "--"}, Action::Fail, {}, "", "after '-qwindowtitle'", {}},
        ParseCase{"a second -- is positional", {"--", "--"}, Action::Fail, {}, "", "Unexpected argument '--'.", {}},
        // The parser reads "--report=" with nothing after it as "--report": its value is the next argument.
        ParseCase{"nothing after =", {"--report=", "out.txt"}, Action::WriteReport, {}, "out.txt", "", {}},
        ParseCase{"report without its file", {"--report"}, Action::Fail, {}, "", "Missing value after '--report'.", {}},
        ParseCase{"empty report file", {"--report", ""}, Action::Fail, {}, "", "Empty value for option 'report'.", {}},
        ParseCase{"empty mod folder", {"--mod-folder="}, Action::Fail, {}, "", "mod-folder", {}},
        ParseCase{"a positional argument", {"examples/demo-mod"}, Action::Fail, {}, "", "'examples/demo-mod'", {}},
        ParseCase{"a lone dash", {"-"}, Action::Fail, {}, "", "Unexpected argument '-'.", {}},
        ParseCase{"an empty argument", {""}, Action::Fail, {}, "", "Unexpected argument ''.", {}}));

// The Windows build passes no toolkit options: there Qt's options are as unknown as any other.
TEST(CommandLine, WithoutToolkitOptionsQtsOptionsAreUnknown)
{
    // With an empty list -platform is looked up among the program's own options alone, and the
    // error names it without its dash.
    const CommandLine command = Parse({"-platform", "offscreen"}, {});
    EXPECT_EQ(command.action, Action::Fail);
    EXPECT_EQ(command.error, "Unknown option 'platform'.");
    EXPECT_TRUE(command.toolkitArguments.empty());
}

// A folder or file name is bytes: UTF-8 or not, it reaches the scan and the report exactly as it was typed, and the
// last of several values wins even where the system's encoding cannot tell them apart.
TEST(CommandLine, FolderAndReportKeepTheirBytes)
{
    // The first folder is valid UTF-8; the report's name and the second folder hold a lone E9
    // byte, which is not. A hex escape runs on through any hex digit after it, so "\xe9" directly
    // before a letter from a to f would no longer be that one byte.
    const char* argv[] = {"zentrik",      "--mod-folder", "/home/j\xc3\xb6rg/kestro", "--report=/tmp/r\xe9sum\xe9.txt",
                          "--mod-folder", "/mods/caf\xe9"};
    const CommandLine command = ParseCommandLine(ArgumentsOf(6, argv), QtApplicationOptions());
    EXPECT_EQ(command.action, Action::WriteReport);
    EXPECT_EQ(command.modFolder, std::string("/mods/caf\xe9"));
    EXPECT_EQ(command.reportPath, "/tmp/r\xe9sum\xe9.txt");

    // E9 and E8 are each a broken UTF-8 sequence here and would decode to the same replacement
    // character, so a parser that went by decoded text could not tell which of the two came last.
    // The window title shows that Qt's arguments keep their bytes as well.
    const char* twoAlike[] = {"zentrik",    "--mod-folder",  "/mods/\xe9", "--mod-folder",
                              "/mods/\xe8", "-qwindowtitle", "\xff\xfe"};
    const CommandLine alike = ParseCommandLine(ArgumentsOf(7, twoAlike), QtApplicationOptions());
    EXPECT_EQ(alike.modFolder, std::string("/mods/\xe8"));
    EXPECT_EQ(alike.toolkitArguments, (Arguments{"-qwindowtitle", "\xff\xfe"}));
}

// A program may be started with no arguments at all, not even its own name.
TEST(CommandLine, NoProgramNameReadsAsNoArguments)
{
    // A count of 0 comes with a null array, and the outcome is that of a line without options: the
    // window opens.
    const CommandLine command = ParseCommandLine(ArgumentsOf(0, nullptr), QtApplicationOptions());
    EXPECT_EQ(command.action, Action::OpenWindow);
    // An empty list and an empty first element both fall back on "zentrik", while a name that was
    // given is kept whole, with its folder.
    EXPECT_EQ(command.programName, "zentrik");
    EXPECT_EQ(ParseCommandLine({""}, {}).programName, "zentrik");
    EXPECT_EQ(Parse({}).programName, "zentrik");
    EXPECT_EQ(ParseCommandLine({"/usr/bin/zentrik", "-h"}, {}).programName, "/usr/bin/zentrik");
}

// Windows programs answer /? with their help: as the system's help option it asks for the help wherever an option
// may stand; without it, it is an argument like any other.
TEST(CommandLine, TheSystemsHelpOptionAsksForTheHelp)
{
    struct Case {
        Arguments arguments;  // after the program's name
        Action action;
        std::string reportPath;
    };
    // As the value of --report, after "--" or with text joined on, "/?" is not the help option:
    // the first makes it a file's name and the other two fail. An unknown option outranks it, as
    // it does --help.
    const Case cases[] = {
        {{"/?"}, Action::ShowHelp, ""},
        {{"--mod-folder", "m", "/?"}, Action::ShowHelp, ""},
        {{"/?", "--report", "r.txt"}, Action::ShowHelp, ""},
        {{"/?", "/?"}, Action::ShowHelp, ""},
        {{"--report", "/?"}, Action::WriteReport, "/?"},
        {{"--", "/?"}, Action::Fail, ""},
        {{"/?", "--bogus"}, Action::Fail, ""},
        {{"/?x"}, Action::Fail, ""},
    };
    for (const Case& c : cases) {
        // The blank and the backslashes in the name must not matter, as the first element is no
        // option or value.
        Arguments arguments = {"C:\\Program Files\\Zentrik\\zentrik.exe"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Qt's options are left out, as in the Windows build; the third argument is what turns
        // "/?" into the help option.
        const CommandLine command = ParseCommandLine(arguments, {}, kWindowsHelpOption);
        EXPECT_EQ(command.action, c.action) << testing::PrintToString(c.arguments) << command.error;
        EXPECT_EQ(command.reportPath, c.reportPath) << testing::PrintToString(c.arguments);
    }
    // The third argument is left at its default, under which "/?" is one more positional argument.
    const CommandLine withoutIt = Parse({"/?"});
    EXPECT_EQ(withoutIt.action, Action::Fail);
    EXPECT_EQ(withoutIt.error, "Unexpected argument '/?'.");
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOptionInLinesThatFit)
{
    const std::string help = CommandLineHelp();
    EXPECT_EQ(help.rfind("Usage: zentrik [options]\n", 0), 0u) << help;
    // The line end and two blanks before each name demand that the option starts a line of its
    // own.
    for (const char* option :
         {"\n  -h, --help  ", "\n  -v, --version  ", "\n  --report <file>  ", "\n  --mod-folder <folder>  "})
        EXPECT_NE(help.find(option), std::string::npos) << option << " in\n" << help;
    // Walks the text line by line: in "ab\ncd\n" the line ends are at 2 and 5, and start finishes
    // at 6, the size. Without the last line end it would stay at 3, short of the size 5, and the
    // check after the loop would fail.
    std::size_t start = 0;
    for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
        const std::string line = help.substr(start, end - start);
        // The usage line, the one that starts at 0, is exempt from the width, as it names the
        // program and grows with its path.
        if (start > 0) {
            EXPECT_LE(line.size(), 80u) << line;
        }
        // The test for an empty line comes first because back() on an empty string is undefined.
        EXPECT_TRUE(line.empty() || line.back() != ' ') << '"' << line << '"';
        start = end + 1;
    }
    EXPECT_EQ(start, help.size()) << "the help ends with a line end";
}

// One version everywhere: --version and the About box's first line name the project's.
TEST(CommandLine, VersionIsTheProjectsAsTheAboutBoxNamesIt)
{
    // The macro has to be a string literal, as the compiler joins it with its neighbours.
    EXPECT_EQ(VersionText(), "zentrik " ZENTRIK_VERSION "\n");
    const std::vector<ControlTemplate>& controls = FindDialogTemplate(kDialogAbout)->controls;
    // Takes the first static text in template order, so the version has to stay ahead of any other
    // text in the About box.
    const auto text = std::find_if(controls.begin(), controls.end(), [](const ControlTemplate& control) {
        return control.kind == ControlKind::StaticText;
    });
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(text, controls.end());
    const std::string about = text->text;
    EXPECT_EQ(about.substr(0, about.find('\n')), "Zentrik Version " ZENTRIK_VERSION);
}

// What Qt's application object gets: the count, the texts, then a null, alive as long as the vector.
TEST(ArgumentVector, HoldsTheTextsThenANull)
{
    ArgumentVector vector({"zentrik", "-platform", "offscreen"});
    // Fatal, since a smaller count would make the indexing below run past the end.
    ASSERT_EQ(vector.argc(), 3);
    EXPECT_STREQ(vector.argv()[0], "zentrik");
    EXPECT_STREQ(vector.argv()[2], "offscreen");
    // The null sits at index argc, as in the arguments of main, and is not counted.
    EXPECT_EQ(vector.argv()[3], nullptr);
}

}  // namespace
