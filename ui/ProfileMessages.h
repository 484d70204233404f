#pragma once
// What the user is told when the profile cannot be used, each text naming the profile's file and the system's reason
// in the manner of the program's other error texts.

#include <string>

// The window's start-up, once: the settings in the file could not be read, so the run starts as a first start and
// leaves the file as it is.
[[nodiscard]] std::string ProfileReadErrorText(const std::string& path, const std::string& reason);

// The command line's line (without the program's prefix) for a profile it cannot read.
[[nodiscard]] std::string ProfileReadErrorLine(const std::string& path, const std::string& reason);

// Set Path: the confirmed folder could not be stored.
[[nodiscard]] std::string ModFolderNotStoredText(const std::string& path, const std::string& reason);

// The window's close: its placement and the column widths could not be stored.
[[nodiscard]] std::string WindowSettingsNotStoredText(const std::string& path, const std::string& reason);
