#pragma once
// The options that a Qt application reads from its command line itself (QApplication's, QGuiApplication's and the
// X11 ones, as Qt documents them), so that the command line hands them to Qt instead of refusing them. No Qt here.

#include <vector>

#include "app/CommandLine.h"

[[nodiscard]] const std::vector<ToolkitOption>& QtApplicationOptions();
