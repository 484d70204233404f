#pragma once
// Save Records once the rows and the file are known, the same for the window and the command line: the report of
// the rows, headed by the mod folder's player name and the current date, written to the file, and what to tell the
// user about it.

#include <string>
#include <vector>

#include "outputs/RowTexts.h"

struct SavedReport {
    bool written = false;
    // The count of saved records when written, else the file's error.
    std::string message;
};

// Writes the report of `rows`, in the order given, for the mod folder `modPath` to `path`; a file that cannot be
// written keeps its former contents.
[[nodiscard]] SavedReport SaveRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath,
                                            const std::string& path);

// The same report written to the process's standard output, which the messages call `name`.
[[nodiscard]] SavedReport PrintRecordsReport(const std::vector<RowTexts>& rows, const std::string& modPath,
                                             const std::string& name);
