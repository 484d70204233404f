#pragma once
// The program's string table.

#include <string>

// The string with this resource number, in the system's 8-bit encoding; empty when there is none.
[[nodiscard]] std::string LoadResourceString(int stringId);
