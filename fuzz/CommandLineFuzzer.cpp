// The command line on any arguments (the input cut at NULs, none for no input): nothing escapes the parse, a failure
// says why, every value is an argument's own bytes after its option, Qt gets only what was given in the order given,
// and the result read back from its own canonical form is the same.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/CommandLine.h"
#include "app/QtApplicationOptions.h"

namespace {

using fuzz::Require;

// Keeps the runs short; longer lists show nothing new.
constexpr std::size_t kMaxArguments = 24;

// Some argument is `option=value`, or `option` (or `option=` with nothing after it) followed by `value`.
bool GivenAfter(const std::vector<std::string>& arguments, const std::string& option, const std::string& value)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const bool alone = arguments[i] == option || arguments[i] == option + '=';
        if (arguments[i] == option + '=' + value || (alone && i + 1 < arguments.size() && arguments[i + 1] == value))
            return true;
    }
    return false;
}

// `part` is `whole` with some elements left out, the rest in their order.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole)
{
    auto next = whole.begin();
    for (const std::string& element : part) {
        next = std::find(next, whole.end(), element);
        if (next == whole.end())
            return false;
        ++next;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string_view rest = input.TakeRest();
    std::vector<std::string> arguments = {"zentrik"};
    for (std::size_t start = 0; !rest.empty() && start <= rest.size() && arguments.size() < kMaxArguments;) {
        const std::size_t nul = std::min(rest.find('\0', start), rest.size());
        arguments.emplace_back(rest.substr(start, nul - start));
        start = nul + 1;
    }
    const CommandLine command = ParseCommandLine(arguments, QtApplicationOptions());

    Require((command.action == CommandLine::Action::Fail) == !command.error.empty(), "a failure and only one says why");
    Require(command.programName == "zentrik", "the program's name is the first argument");
    if (command.action == CommandLine::Action::Fail)
        return 0;
    Require((command.action == CommandLine::Action::WriteReport) == !command.reportPath.empty(),
            "a report and only a report has its file");
    if (command.action == CommandLine::Action::WriteReport)
        Require(GivenAfter(arguments, "--report", command.reportPath), "the report file is --report's value");
    if (command.modFolder)
        Require(!command.modFolder->empty() && GivenAfter(arguments, "--mod-folder", *command.modFolder),
                "the mod folder is --mod-folder's value");
    // Help and version may come in a cluster of short flags ("-hv"), whose rest the parser reads as one more option
    // ("-vplatform" as "-v -platform"); they open no window, so Qt acts on nothing it gets then.
    if (command.action != CommandLine::Action::OpenWindow && command.action != CommandLine::Action::WriteReport)
        return 0;
    Require(IsSubsequence(command.toolkitArguments, arguments), "Qt gets arguments given, in their order");

    std::vector<std::string> canonical = {"zentrik"};
    if (command.action == CommandLine::Action::WriteReport)
        canonical.push_back("--report=" + command.reportPath);
    if (command.modFolder)
        canonical.push_back("--mod-folder=" + *command.modFolder);
    canonical.insert(canonical.end(), command.toolkitArguments.begin(), command.toolkitArguments.end());
    const CommandLine again = ParseCommandLine(canonical, QtApplicationOptions());
    Require(again.action == command.action && again.reportPath == command.reportPath &&
                again.modFolder == command.modFolder && again.toolkitArguments == command.toolkitArguments,
            "the canonical form reads back the same");
    return 0;
}
