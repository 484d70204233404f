#pragma once
// The clipboard text of the selected rows.

#include <string>
#include <vector>

#include "outputs/RowTexts.h"

// Each row's six texts in column order joined by " -> ", every row ending in "\r\n"; empty for no rows.
[[nodiscard]] std::string ClipboardText(const std::vector<RowTexts>& rows);
