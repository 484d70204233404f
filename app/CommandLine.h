#pragma once
// The program's command line: which way in the user asked for, the folder and report file it names, and the options
// the window's toolkit reads itself. Without arguments the program opens its window as it always did. One parse over
// the arguments' bytes, with no toolkit: both front-ends share it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    enum class Action { OpenWindow, WriteReport, ShowHelp, ShowVersion, Fail };

    Action action = Action::OpenWindow;
    // The name the program was started by, as the toolkit gets it.
    std::string programName;
    // --mod-folder: the mod folder of this run instead of the stored one, never stored.
    std::optional<std::string> modFolder;
    // --report: where the records report goes.
    std::string reportPath;
    // The toolkit's own options with their values, in the order given, for the toolkit to read.
    std::vector<std::string> toolkitArguments;
    // What was wrong with the arguments, for Fail.
    std::string error;
};

// An option that the window's toolkit reads from the command line itself, named without its dash. The toolkit takes
// it after one dash or two; a value follows as the next argument, or also after '=' where the toolkit reads that.
struct ToolkitOption {
    enum class Value { None, Next, NextOrJoined };

    std::string_view name;
    Value value;
};

// The program's arguments, byte for byte.
[[nodiscard]] std::vector<std::string> ArgumentsOf(int argc, const char* const* argv);

// How Windows programs are asked for their help, besides -h and --help.
inline constexpr std::string_view kWindowsHelpOption = "/?";

// The arguments as the program got them, the program's own name first (none at all reads as no arguments). What is
// not one of the program's options must be one of `toolkitOptions` (with its value): those go to toolkitArguments;
// `systemHelpOption`, when given, asks for the help as --help does. Help and version win over everything but an
// argument neither knows; an unknown option, a positional argument, a missing or empty value give Fail. Values keep
// the bytes they were given; an option's value is the next argument whatever it looks like, and of an option given
// twice the last one counts.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                           const std::vector<ToolkitOption>& toolkitOptions,
                                           std::string_view systemHelpOption = {});

// The --help text: the usage line naming the program as its users type it, what the program does, the options.
[[nodiscard]] std::string CommandLineHelp();

// The --version text: the program's name and version, with a line end.
[[nodiscard]] std::string VersionText();
