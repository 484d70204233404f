#pragma once
// What both records windows' commands do with their list, whichever toolkit draws it: read its texts, select every
// row, and delete the selected rows' record files.

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRow.h"
#include "outputs/OutputMessages.h"
#include "outputs/RecordDeletion.h"
#include "outputs/RowTexts.h"
#include "platform/MessageBox.h"

template <class List>
[[nodiscard]] RowTexts RowTextsOf(const List& list, int row)
{
    RowTexts texts;
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = list.GetRowText(row, static_cast<int>(column));
    return texts;
}

template <class List>
[[nodiscard]] std::vector<RowTexts> AllRowTexts(const List& list)
{
    std::vector<RowTexts> rows;
    for (int row = 0; row < list.GetRowCount(); ++row) rows.push_back(RowTextsOf(list, row));
    return rows;
}

template <class List>
[[nodiscard]] std::vector<RowTexts> SelectedRowTexts(const List& list)
{
    std::vector<RowTexts> rows;
    for (int row = list.GetNextSelectedRow(-1); row >= 0; row = list.GetNextSelectedRow(row))
        rows.push_back(RowTextsOf(list, row));
    return rows;
}

template <class List>
void SelectAllRows(List& list)
{
    const int count = list.GetRowCount();
    for (int row = 0; row < count; ++row) list.SetRowSelected(row, true);
}

// Deletes the record file of `row`, found by its file index, never by the row's position: sorting and earlier
// deletions move rows. Through the folder the scan listed: where the system holds it open, the file that goes is the
// one the row was read from. Shows why when the file cannot go.
template <class List>
bool DeleteRecordFileOf(const List& list, int row, const FolderHandle& listedFolder, const std::string& modPath)
{
    const std::optional<std::string> fileName = RecordCatalogue::FileNameOf(list.GetRowFileIndex(row));
    if (!fileName) {
        AfxMessageBox(NoRecordFileText(list.GetRowText(row, static_cast<int>(RowColumn::kMapName))),
                      MessageIcon::Error);
        return false;
    }
    if (const std::error_code error = DeleteRecordFile(listedFolder, *fileName)) {
        AfxMessageBox(FileErrorText(RecordFilePath(modPath, ShownFileName(*fileName)), error), MessageIcon::Error);
        return false;
    }
    return true;
}

// After one confirmation, deletes the selected rows' files and their rows; stops at the first file that cannot go.
template <class List>
void DeleteSelectedRecords(List& list, const FolderHandle& listedFolder, const std::string& modPath)
{
    int row = list.GetNextSelectedRow(-1);
    if (row < 0 || AfxMessageBox(kDeleteQuestion, MessageIcon::Warning, MessageButtons::OkCancel) != kIdOk)
        return;
    while (row >= 0) {
        // Found before the row goes: every later row then moves up one place.
        const int next = list.GetNextSelectedRow(row);
        if (!DeleteRecordFileOf(list, row, listedFolder, modPath))
            return;
        list.DeleteRow(row);
        row = next < 0 ? -1 : next - 1;
    }
}
