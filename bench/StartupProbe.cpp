// The program as `zentrik` starts it with no arguments, its command-line parse included, ending right after the
// records table has painted its rows.
// Usage: zentrik_startup_probe <rows> [--print-sizes]   (the mod folder comes from the profile, as for zentrik)
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "app/CommandLine.h"
#include "app/QtApplicationOptions.h"
#include "app/qt/CRecordListApp.h"
#include "bench/ExitAfterTablePaint.h"
#include "ui/qt/AppIcon.h"

int main(int argc, char** argv)
{
    // The probe's own arguments are not the program's: parsed is what `zentrik` alone would give.
    const CommandLine command = ParseCommandLine(ArgumentsOf(1, argv), QtApplicationOptions());
    if (command.action != CommandLine::Action::OpenWindow)
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    const bench::ExitAfterTablePaint exitAfterPaint(argc > 1 ? std::atoi(argv[1]) : 1,
                                                    argc > 2 && std::strcmp(argv[2], "--print-sizes") == 0);
    QApplication::setWindowIcon(AppIcon());
    CRecordListApp app(command.modFolder);
    app.InitInstance();
    return 0;
}
