/*
 * Appends every row to one string in a single pass, writing the separator before each column but
 * the first, so none trails a row.
 */
#include "outputs/ClipboardText.h"

namespace {

constexpr const char* kSeparator = " -> ";
constexpr const char* kRowEnd = "\r\n";

}  // namespace

std::string ClipboardText(const std::vector<RowTexts>& rows)
{
    std::string text;
    for (const RowTexts& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += kSeparator;
            text += row[column];
        }
        text += kRowEnd;
    }
    return text;
}
