// Zentrik on Windows: the records window, or the records report and the other command-line actions, as on Linux.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/win32/CRecordListApp.h"

namespace {

bool IsUsable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A windowed program gets no console of its own: its output goes to the standard handles it was given (a pipe, a
// file), and what was not given goes to the console of the program that started it, when there is one.
void ConnectStandardStreams()
{
    const bool outputGiven = IsUsable(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errorGiven = IsUsable(GetStdHandle(STD_ERROR_HANDLE));
    if ((outputGiven && errorGiven) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputGiven && std::freopen("CONOUT$", "w", stdout) == nullptr)
        return;
    if (!errorGiven)
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    ConnectStandardStreams();
    // The arguments in the ANSI code page, as the C library splits them; Windows has no toolkit options of its own,
    // and its programs answer /? with their help.
    const CommandLine command = ParseCommandLine(ArgumentsOf(__argc, __argv), {}, kWindowsHelpOption);
    if (command.action != CommandLine::Action::OpenWindow)
        return RunWithoutWindow(command, std::cout, std::cerr);
    if (command.modFolder) {
        if (const std::string error = ModFolderError(*command.modFolder); !error.empty()) {
            std::cerr << error;
            return kExitFailure;
        }
    }
    CRecordListApp app(command.modFolder);
    app.InitInstance();
    return kExitSuccess;
}
