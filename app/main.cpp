// Zentrik: the personal records of the Kestro modification in one sortable table.
#include <QApplication>
#include <iostream>

#include "app/CRecordListApp.h"
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "ui/AppIcon.h"

int main(int argc, char** argv)
{
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv));
    if (command.action != CommandLine::Action::OpenWindow) {
        // No window, so no display needed: the report can be written from a script or a scheduled job.
        const QCoreApplication application(argc, argv);
        return RunWithoutWindow(command, std::cout, std::cerr);
    }
    if (command.modFolder) {
        if (const std::string error = ModFolderError(*command.modFolder); !error.empty()) {
            std::cerr << error;
            return kExitFailure;
        }
    }

    QApplication application(argc, argv);
    QApplication::setWindowIcon(AppIcon());
    CRecordListApp app(command.modFolder);
    app.InitInstance();
    return kExitSuccess;
}
