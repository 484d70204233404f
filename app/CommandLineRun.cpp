#include "app/CommandLineRun.h"

#include <optional>
#include <ostream>

#include "app/ReportRowTable.h"
#include "catalogue/RecordCatalogue.h"
#include "outputs/SaveRecordsReport.h"
#include "platform/FileAccess.h"
#include "platform/Profile.h"
#include "ui/KestroPathSetting.h"
#include "ui/ProfileMessages.h"

namespace {

constexpr const char* kErrorPrefix = "zentrik: ";
// The report file that stands for standard output, as for most command-line programs.
constexpr const char* kStandardOutputName = "-";
constexpr const char* kNoFolderStored =
    "no mod folder is stored: choose one in the window, or give one with --mod-folder";

// The folder given, else the profile's; nothing, and the reason on `err`, when the profile cannot be read.
std::optional<std::string> RunModFolder(const CommandLine& command, std::ostream& err)
{
    if (command.modFolder)
        return command.modFolder;
    if (const std::optional<ProfileError> error = Profile::ReadError()) {
        err << kErrorPrefix << ProfileReadErrorLine(error->path, error->reason) << '\n';
        return std::nullopt;
    }
    return Profile::GetString(kConfigSection, kKestroPathEntry);
}

// A records folder that exists but cannot be listed: no report, since one of no records would not be true.
std::string RecordsFolderError(const std::string& folder, const std::error_code& error)
{
    return std::string(kErrorPrefix) + "the records folder \"" + RecordCatalogue::RecordsFolder(folder) +
           "\" cannot be listed: " + error.message() + '\n';
}

// The window's Save Records without the window: the same scan, the same report, the same messages.
int WriteReport(const CommandLine& command, std::ostream& out, std::ostream& err)
{
    const std::optional<std::string> runFolder = RunModFolder(command, err);
    if (!runFolder)
        return kExitFailure;
    const std::string& folder = *runFolder;
    if (const std::string error = ModFolderError(folder); !error.empty()) {
        err << error;
        return kExitFailure;
    }
    // In the order the scan finds the rows, which is the order the window lists them in before any sort.
    ReportRowTable table;
    RecordCatalogue catalogue(table, [&err] { err << kTooManyRecordsMessage << '\n'; });
    if (const std::error_code error = catalogue.ScanRecords(folder)) {
        err << RecordsFolderError(folder, error);
        return kExitFailure;
    }
    // The report on standard output leaves the count to standard error, with the errors.
    const bool toStandardOutput = command.reportPath == kStandardOutputName;
    out.flush();
    const SavedReport saved = toStandardOutput ? PrintRecordsReport(table.rows(), folder, command.reportPath)
                                               : SaveRecordsReport(table.rows(), folder, command.reportPath);
    (saved.written && !toStandardOutput ? out : err) << saved.message << '\n';
    return saved.written ? kExitSuccess : kExitFailure;
}

}  // namespace

int RunWithoutWindow(const CommandLine& command, std::ostream& out, std::ostream& err)
{
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
            out << CommandLineHelp();
            return kExitSuccess;
        case CommandLine::Action::ShowVersion:
            out << VersionText();
            return kExitSuccess;
        case CommandLine::Action::WriteReport:
            return WriteReport(command, out, err);
        case CommandLine::Action::OpenWindow:
        case CommandLine::Action::Fail:
            break;
    }
    err << kErrorPrefix << command.error << "\n\n" << CommandLineHelp();
    return kExitUsage;
}

std::string ModFolderError(const std::string& folder)
{
    if (folder.empty())
        return std::string(kErrorPrefix) + kNoFolderStored + '\n';
    const std::error_code error = FolderError(folder);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return std::string(kErrorPrefix) + "the mod folder \"" + folder + "\" does not exist or is not a folder\n";
    // A folder the system cannot reach, so whether it exists is not known: the system's reason.
    if (error)
        return std::string(kErrorPrefix) + "the mod folder \"" + folder + "\" cannot be opened: " + error.message() +
               '\n';
    return {};
}
