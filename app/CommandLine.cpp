#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace {

constexpr const char* kProgramName = "zentrik";
constexpr const char* kDescription =
    "Zentrik shows the personal records of the Kestro modification in one sortable table. Without options it opens "
    "its window on the mod folder stored in your profile.";

// One of the program's options: its names as the parser takes them, the name of its value (none for a flag), and
// what it does, as the help shows it.
struct OptionSpec {
    const char* names;
    const char* valueName;
    const char* description;
};

constexpr OptionSpec kHelp{"-h,--help", nullptr, "Show this help and exit."};
constexpr OptionSpec kVersion{"-v,--version", nullptr, "Show the program's version and exit."};
constexpr OptionSpec kReport{"--report", "file",
                             "Write the records report of the mod folder to <file> and exit, without opening a "
                             "window; <file> \"-\" is standard output. Prints how many records were saved."};
constexpr OptionSpec kModFolder{"--mod-folder", "folder",
                                "Use <folder> as the mod folder for this run only; the stored one stays as it is."};
constexpr const OptionSpec* kOptions[] = {&kHelp, &kVersion, &kReport, &kModFolder};

constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kHelpIndent = 2;
constexpr std::size_t kHelpGap = 2;

CommandLine Failure(CommandLine result, std::string error)
{
    result.action = CommandLine::Action::Fail;
    result.error = std::move(error);
    return result;
}

// The option's long name, without its dashes, as the error texts name it.
std::string LongName(const OptionSpec& option)
{
    const std::string names = option.names;
    return names.substr(names.rfind("--") + 2);
}

CLI::Option* AddValueOption(CLI::App& parser, const OptionSpec& option, std::string& value)
{
    return parser.add_option(option.names, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// The toolkit's option called `name`, or null.
const ToolkitOption* FindToolkitOption(std::string_view name, const std::vector<ToolkitOption>& toolkitOptions)
{
    const auto found = std::find_if(toolkitOptions.begin(), toolkitOptions.end(),
                                    [name](const ToolkitOption& option) { return option.name == name; });
    return found == toolkitOptions.end() ? nullptr : &*found;
}

// Takes what the parser left, in order, as the toolkit's options and their values into `taken`, and notes in
// `helpAsked` whether the system's help option was among them; gives what is wrong with them, or nothing. The parser
// leaves "--" where the options end: whatever it left after that is positional.
std::string TakeToolkitArguments(const std::vector<std::string>& left, const std::vector<ToolkitOption>& toolkitOptions,
                                 std::string_view systemHelpOption, std::vector<std::string>& taken, bool& helpAsked)
{
    const std::size_t end = std::find(left.begin(), left.end(), "--") - left.begin();
    for (std::size_t i = 0; i < end; ++i) {
        const std::string& argument = left[i];
        if (!systemHelpOption.empty() && argument == systemHelpOption) {
            helpAsked = true;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return "Unexpected argument '" + argument + "'.";
        const std::string_view body = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const ToolkitOption* option = FindToolkitOption(name, toolkitOptions);
        if (option == nullptr)
            return "Unknown option '" + std::string(name) + "'.";
        if (equals != std::string_view::npos && option->value != ToolkitOption::Value::NextOrJoined)
            return "Unexpected value for option '" + std::string(name) + "'.";
        taken.push_back(argument);
        if (equals == std::string_view::npos && option->value != ToolkitOption::Value::None) {
            if (i + 1 == end)
                return "Missing value after '" + argument + "'.";
            taken.push_back(left[++i]);
        }
    }
    if (end + 1 < left.size())
        return "Unexpected argument '" + left[end + 1] + "'.";
    return {};
}

// `text` broken into lines of at most `width` characters at spaces, each line after the first indented by `indent`.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width)
{
    std::string lines;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            lines += '\n' + std::string(indent, ' ');
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
        start = end + 1;
    }
    return lines + '\n';
}

// How the help names an option: "-h, --help", "--report <file>".
std::string HelpNames(const OptionSpec& option)
{
    std::string names = option.names;
    for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2))
        names.insert(comma + 1, " ");
    if (option.valueName != nullptr)
        names += std::string(" <") + option.valueName + '>';
    return names;
}

}  // namespace

std::vector<std::string> ArgumentsOf(int argc, const char* const* argv)
{
    return std::vector<std::string>(argv, argv + std::max(argc, 0));
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<ToolkitOption>& toolkitOptions, std::string_view systemHelpOption)
{
    CommandLine result;
    result.programName = arguments.empty() || arguments.front().empty() ? kProgramName : arguments.front();

    CLI::App parser;
    parser.set_help_flag();
    // What the program does not know is left for the toolkit's options.
    parser.allow_extras();
    const CLI::Option* help = parser.add_flag(kHelp.names);
    const CLI::Option* version = parser.add_flag(kVersion.names);
    std::string reportPath;
    std::string modFolder;
    const CLI::Option* report = AddValueOption(parser, kReport, reportPath);
    const CLI::Option* folder = AddValueOption(parser, kModFolder, modFolder);

    // The parser reads a reversed list, the program's name left out.
    std::vector<std::string> pending;
    if (!arguments.empty())
        pending.assign(arguments.rbegin(), arguments.rend() - 1);
    try {
        parser.parse(pending);
    } catch (const CLI::ArgumentMismatch&) {
        // The parser gives an option its next argument whatever it looks like, so only the last one can lack it.
        return Failure(result, "Missing value after '" + arguments.back() + "'.");
    } catch (const CLI::Error& error) {
        // Any other refusal, in the parser's words: no argument may end the program.
        return Failure(result, error.what());
    }
    bool systemHelp = false;
    if (std::string error = TakeToolkitArguments(parser.remaining(), toolkitOptions, systemHelpOption,
                                                 result.toolkitArguments, systemHelp);
        !error.empty())
        return Failure(result, std::move(error));

    if (help->count() > 0 || systemHelp) {
        result.action = CommandLine::Action::ShowHelp;
        return result;
    }
    if (version->count() > 0) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    if (folder->count() > 0) {
        if (modFolder.empty())
            return Failure(result, "Empty value for option '" + LongName(kModFolder) + "'.");
        result.modFolder = modFolder;
    }
    if (report->count() > 0) {
        if (reportPath.empty())
            return Failure(result, "Empty value for option '" + LongName(kReport) + "'.");
        result.action = CommandLine::Action::WriteReport;
        result.reportPath = reportPath;
    }
    return result;
}

std::string CommandLineHelp()
{
    std::size_t namesWidth = 0;
    for (const OptionSpec* option : kOptions) namesWidth = std::max(namesWidth, HelpNames(*option).size());
    const std::size_t descriptionColumn = kHelpIndent + namesWidth + kHelpGap;

    std::string help =
        "Usage: " + std::string(kProgramName) + " [options]\n" + Wrapped(kDescription, 0, kHelpWidth) + "\nOptions:\n";
    for (const OptionSpec* option : kOptions) {
        std::string names = HelpNames(*option);
        names.resize(namesWidth + kHelpGap, ' ');
        help += std::string(kHelpIndent, ' ') + names +
                Wrapped(option->description, descriptionColumn, kHelpWidth - descriptionColumn);
    }
    return help;
}

std::string VersionText()
{
    return std::string(kProgramName) + ' ' + ZENTRIK_VERSION + '\n';
}
