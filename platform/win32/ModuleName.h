#pragma once
// The application's name on Windows: the executable's file name without its folder and extension.

#include <string>

[[nodiscard]] std::string ApplicationName();
