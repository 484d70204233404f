#pragma once
// What the program does for a command line that opens no window: the help, the version, an argument error, the
// records report. Nothing here writes to the profile.

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

inline constexpr int kExitSuccess = 0;
// The run could not do its work: no usable mod folder, a profile that cannot be read, or the report could not be
// written.
inline constexpr int kExitFailure = 1;
// The arguments were wrong.
inline constexpr int kExitUsage = 2;

// Carries out `command`, whose action is anything but OpenWindow: results go to `out`, errors to `err`. Returns the
// exit status. Needs no application object: the profile, read only for a report without a folder given, is read
// through its settings object alone.
[[nodiscard]] int RunWithoutWindow(const CommandLine& command, std::ostream& out, std::ostream& err);

// Why `folder` cannot be this run's mod folder (unset, missing, not a folder, out of the system's reach), as a line for
// standard error; empty when it can.
[[nodiscard]] std::string ModFolderError(const std::string& folder);
