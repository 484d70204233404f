#pragma once
// The executable's file name without its folder and extension, which names the program's registry key.

#include <string>

[[nodiscard]] std::string ExecutableName();
