/*
 * Writes reports to temporary folders and reads them back byte for byte. A large report is also
 * parsed line by line against the rows it was built from. Failed writes must give the expected
 * error and leave the folder's entries and any former report as they were, and a successful one
 * must leave the report as the sole file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../OutputsTestSupport.h"
#include "outputs/RecordsReport.h"
#include "outputs/ReportFileWriter.h"
#include "support/ReportRows.h"
#include "support/TempFolder.h"
#include "support/posix/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileSizeLimit;

constexpr int kRows = 1024;
// The large report has to be longer than this, so that a cut at this length would show up.
constexpr std::size_t kOldBufferLength = 32767;

// Directory iteration has no fixed order, so the names are sorted to make two listings comparable.
std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Splits a record line back into its six texts; texts never end in "-" nor hold "-> ".
RowTexts ParseRecordLine(const std::string& line)
{
    RowTexts texts;
    std::size_t start = 0;
    // Every text but the last ends at an arrow; the last takes the rest of the line. For "ab -->
    // cd" the arrow is found at 4, "ab -" loses its dash and then its space to give "ab", and the
    // next text starts at 7.
    for (std::size_t column = 0; column + 1 < texts.size(); ++column) {
        const std::size_t arrow = line.find("-> ", start);
        if (arrow == std::string::npos)
            return {};
        std::string field = line.substr(start, arrow - start);
        while (!field.empty() && field.back() == '-') field.pop_back();
        // A text without the space before its dashes is malformed. The empty result then fails the
        // comparison with the row.
        if (field.empty() || field.back() != ' ')
            return {};
        field.pop_back();
        texts[column] = field;
        start = arrow + 3;
    }
    texts[texts.size() - 1] = line.substr(start);
    return texts;
}

TEST(ReportFileWriter, ReportOf1024RowsIsWrittenWholeAndReadsBackLineByLine)
{
    const std::vector<RowTexts> rows = testing_support::ReportRows(kRows);
    const RecordsReport report =
        BuildRecordsReport(rows, "Player", "Date : 03/21/04\tHour : 18:42:07", TextUnits::Bytes);
    ASSERT_EQ(report.recordCount, kRows);
    ASSERT_GT(report.text.size(), kOldBufferLength);

    TempFolder folder;
    const std::string path = folder.PathOf("Records.txt");
    ASSERT_FALSE(WriteReportFile(report.text, path));
    const std::string written = ReadBytes(path);
    ASSERT_EQ(written, report.text);
    // The file must not start with a UTF-8 byte order mark.
    EXPECT_NE(written.substr(0, 3), "\xEF\xBB\xBF");
    // Also shows that no temporary file is left beside the report.
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Records.txt"});

    // Section by section: head, the rows of its game type in list order, an empty line.
    const std::vector<std::string> lines = SplitLines(written);
    const std::string rule(103, '=');
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1].rfind("Records File For \"Player\"", 0), 0u);
    // The first section starts at index 5, after the report's own head. Each section head takes
    // four lines, with rules at its first and third.
    std::size_t at = 5;
    int parsed = 0;
    for (const std::string& gameType : testing_support::kReportGameTypes) {
        ASSERT_LT(at + 4, lines.size());
        EXPECT_EQ(lines[at], rule);
        EXPECT_EQ(lines[at + 2], rule);
        at += 4;
        // Going through all rows for each game type keeps list order within a section, and the
        // index moves on only for rows that belong to it.
        for (const RowTexts& row : rows) {
            if (row[RowColumn::kGameType] != gameType)
                continue;
            ASSERT_LT(at, lines.size());
            EXPECT_EQ(ParseRecordLine(lines[at]), row) << "line " << at + 1;
            ++at;
            ++parsed;
        }
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], "") << gameType;
    }
    // A row whose game type is in no section would be passed over each time and leave this count
    // below 1024.
    EXPECT_EQ(parsed, kRows);
    // The closing rule must be the last line, with nothing after it.
    ASSERT_EQ(at + 1, lines.size());
    EXPECT_EQ(lines[at], rule);
}

TEST(ReportFileWriter, FailedWritesLeaveTheFolderAsItWas)
{
    const std::string report =
        BuildRecordsReport(testing_support::ReportRows(kRows), "Player", "", TextUnits::Bytes).text;
    const std::string formerReport = "former report\n";
    enum class AtTarget { Nothing, Folder, FormerReport };
    struct Case {
        const char* what;
        std::string target;  // under the temporary folder
        AtTarget atTarget;
        rlim_t sizeLimit;  // 0: none
        std::errc error;
    };
    const Case cases[] = {
        {"missing folder", "missing/Records.txt", AtTarget::Nothing, 0, std::errc::no_such_file_or_directory},
        {"target is a folder", "Records.txt", AtTarget::Folder, 0, std::errc::is_a_directory},
        {"write cut short", "Records.txt", AtTarget::FormerReport, 4096, std::errc::file_too_large},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string target = folder.PathOf(c.target);
        if (c.atTarget == AtTarget::Folder)
            fs::create_directory(target);
        if (c.atTarget == AtTarget::FormerReport)
            folder.Write(c.target, formerReport);
        // Taken after the case's folder or former report is in place, so any difference later
        // comes from the write.
        const std::vector<std::string> before = FolderEntries(folder.path());

        std::error_code error;
        if (c.sizeLimit > 0) {
            // The limit lives in this block alone, so that it covers the write and not the set-up
            // or the checks.
            const FileSizeLimit limit(c.sizeLimit);
            error = WriteReportFile(report, target);
        } else {
            error = WriteReportFile(report, target);
        }

        EXPECT_EQ(error, std::make_error_code(c.error)) << c.what << ": " << error.message();
        EXPECT_EQ(FolderEntries(folder.path()), before) << c.what;
        if (c.atTarget == AtTarget::FormerReport) {
            EXPECT_EQ(ReadBytes(target), formerReport);
        }
    }
}

TEST(ReportFileWriter, ExistingReportIsReplacedWhole)
{
    TempFolder folder;
    // The new text has 12 bytes; writing it over the old file without truncating would leave 99988
    // of the x's behind.
    const std::string path = folder.Write("Records.txt", std::string(100000, 'x'));
    ASSERT_FALSE(WriteReportFile("short\nreport", path));
    EXPECT_EQ(ReadBytes(path), "short\nreport");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Records.txt"});
}

}  // namespace
