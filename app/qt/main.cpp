// Zentrik: the personal records of the Kestro modification in one sortable table.
#include <QApplication>
#include <clocale>
#include <iostream>

#include "app/ArgumentVector.h"
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/QtApplicationOptions.h"
#include "app/qt/CRecordListApp.h"
#include "ui/qt/AppIcon.h"

namespace {

// Qt gets the program's name and its own options only, so that it never reads a value meant for the program.
std::vector<std::string> QtArguments(const CommandLine& command)
{
    std::vector<std::string> arguments = {command.programName};
    arguments.insert(arguments.end(), command.toolkitArguments.begin(), command.toolkitArguments.end());
    return arguments;
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv), QtApplicationOptions());
    if (command.action != CommandLine::Action::OpenWindow) {
        // No window, so no display needed: the report can be written from a script or a scheduled job. No application
        // object either, nor its start-up. Of the user's locale only what this road reads: the character set (the
        // title's code page, the name's width) and the language of the system's error texts.
        std::setlocale(LC_CTYPE, "");
        std::setlocale(LC_MESSAGES, "");
        return RunWithoutWindow(command, std::cout, std::cerr);
    }
    if (command.modFolder) {
        if (const std::string error = ModFolderError(*command.modFolder); !error.empty()) {
            std::cerr << error;
            return kExitFailure;
        }
    }

    ArgumentVector qtArguments(QtArguments(command));
    QApplication application(qtArguments.argc(), qtArguments.argv());
    QApplication::setWindowIcon(AppIcon());
    CRecordListApp app(command.modFolder);
    app.InitInstance();
    return kExitSuccess;
}
