#pragma once
// The program's command line: which way in the user asked for, and the folder and report file it names. Without
// arguments the program opens its window as it always did.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { OpenWindow, WriteReport, ShowHelp, ShowVersion, Fail };

    Action action = Action::OpenWindow;
    // --mod-folder: the mod folder of this run instead of the stored one, never stored.
    std::optional<std::string> modFolder;
    // --report: where the records report goes.
    std::string reportPath;
    // What was wrong with the arguments, for Fail.
    std::string error;
};

// The program's arguments, byte for byte.
[[nodiscard]] std::vector<std::string> ArgumentsOf(int argc, const char* const* argv);

// The arguments as the program got them, the program's own name first. Help and version win over everything but an
// argument the program does not know; an unknown option, a positional argument, a missing or empty value give Fail.
// The folder and the report file keep the bytes they were given, whether the system's encoding can decode them or not.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text: the usage line (naming the running program), what the program does, the options.
[[nodiscard]] std::string CommandLineHelp();

// The --version text: the program's name and version, with a line end.
[[nodiscard]] std::string VersionText();
