#pragma once
// The records report: a title block with the player's name and the date, then one section per game type in a fixed
// order, each row of that type on one line of dash-led fields, and a closing rule line without a line end.
// Lines end in "\n"; the writer turns them into the platform's own line end.

#include <string>
#include <string_view>
#include <vector>

#include "outputs/RowTexts.h"
#include "platform/TextUnits.h"

struct RecordsReport {
    std::string text;
    // The record lines in the text, over all sections.
    int recordCount = 0;
};

// Appends the line of every row whose Game Type is exactly `gameType`, in the rows' order; returns how many.
int AppendGameTypeRecords(std::string& report, const std::vector<RowTexts>& rows, std::string_view gameType);

// The whole report for rows in display order. `dateText` stands as given after the version text; an empty
// player name leaves the two quotes side by side, and the name is counted in `nameUnits` where the title pads it
// to its column. Rows of any other game type are in no section.
[[nodiscard]] RecordsReport BuildRecordsReport(const std::vector<RowTexts>& rows, std::string_view playerName,
                                               std::string_view dateText, TextUnits nameUnits);
