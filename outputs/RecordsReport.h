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

// The whole report for rows in display order. `dateText` stands as given after the version text; an empty
// player name leaves the two quotes side by side, and the name is counted in `nameUnits` where the title pads it
// to its column. A section holds the rows whose Game Type is exactly its name, in the rows' order; rows of any other
// game type are in no section.
[[nodiscard]] RecordsReport BuildRecordsReport(const std::vector<RowTexts>& rows, std::string_view playerName,
                                               std::string_view dateText, TextUnits nameUnits);
// The same into `report`, whose text's memory is used again: for reports built one after another.
void BuildRecordsReport(const std::vector<RowTexts>& rows, std::string_view playerName, std::string_view dateText,
                        TextUnits nameUnits, RecordsReport& report);
