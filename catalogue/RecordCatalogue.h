#pragma once
// The catalogue scan: one table row per record file of a mod folder, and the name of each row's file kept by the
// row's file index, so that a row leads to its own file whatever order the table shows.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/RecordRow.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/FolderHandle.h"

class RecordTable;

constexpr int kMaxRecordFiles = 1024;
// What the user is told when a scan meets more record files than that.
inline constexpr const char* kTooManyRecordsMessage = "FAILURE : Too much records in list.";

// Slot i holds the file name of the row whose file index is i. Never cleared: a scan overwrites the slots it uses.
extern std::array<std::string, kMaxRecordFiles> g_recordFileNames;

class RecordCatalogue {
public:
    // `onLimit` is called once when a scan meets more record files than the name table can hold.
    RecordCatalogue(RecordTable& table, std::function<void()> onLimit);

    // Empties the table and refills it from the records folder of `modPath`, visiting the record files in the order
    // the folder search gives them (name order on Linux, the system's own on Windows), and holds that folder open
    // until the next scan. A missing records folder (nothing there, or no folder) leaves
    // the table empty, as an empty folder does. So does one that exists but cannot be listed, which also gives the
    // system's error.
    [[nodiscard]] std::error_code ScanRecords(const std::string& modPath);

    // The records folder the last scan listed, held open (FolderHandle.h tells what that keeps on each system). Holds
    // none when that scan found no folder to list.
    [[nodiscard]] const FolderHandle& ListedFolder() const { return m_folder; }

    // `modPath` joined with the records folder as the user gave it: nothing added or removed.
    [[nodiscard]] static std::string RecordsFolder(const std::string& modPath);
    // The stored file name for a file index; nothing for an index without a slot.
    [[nodiscard]] static std::optional<std::string> FileNameOf(int fileIndex);

private:
    // Both return false once the row limit is reached, which ends the scan.
    bool LoadRecordFile(const FileSearch& found);
    bool AddRecordRow(const FileSearch& found, const std::string& decoderText);
    // Appends the rows found so far to the table in one go.
    void FlushRows();

    RecordTable& m_table;
    FolderHandle m_folder;
    // Kept between scans, so that a rescan reuses its room for the names.
    FileSearch m_search;
    // The code page of the scan under way: one locale for every title of a scan.
    CodePage m_codePage;
    // The rows of the scan under way not yet in the table.
    std::vector<RecordTexts> m_pending;
    std::function<void()> m_onLimit;
};
