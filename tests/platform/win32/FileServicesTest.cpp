// The Win32 file services behind the shared headers: the listing, the report as the disk gets it, replacing a file
// whole or not at all, and deletion with the system's sentence.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h makes FindNextFile a name for FindNextFileA; in this file it is the folder search's own member.
#undef FindNextFile

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/RecordCatalogue.h"
#include "catalogue/RecordRowList.h"
#include "outputs/RecordDeletion.h"
#include "outputs/ReportFileWriter.h"
#include "platform/FileAccess.h"
#include "platform/FileSearch.h"
#include "platform/FolderHandle.h"
#include "platform/win32/SystemError.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/win32/SystemFile.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::ReadSystemFile;
using testing_support::WidePath;

// The entries of a search of `folder` for "*.rec", each with whether the listing called it a plain file.
std::set<std::pair<std::string, bool>> Listed(const std::string& folder)
{
    FolderHandle handle;
    EXPECT_FALSE(handle.Open(folder));
    FileSearch search;
    EXPECT_FALSE(search.FindFile(handle, "*.rec"));
    std::set<std::pair<std::string, bool>> listed;
    while (search.FindNextFile()) listed.emplace(search.GetFileName(), search.IsListedRegularFile());
    return listed;
}

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Only a name that itself ends in ".rec": the system's own match also takes "b.recx" by its short 8.3 name, whose
// extension is cut to ".REC".
TEST(Win32FileSearch, ListsEachMatchingNameInItsOwnCaseLongAndShortNamesAlike)
{
    const TempFolder folder;
    for (const char* name :
         {"st1.rec", "MIXED_KS_VQ3.REC", "lower_ks_cpm.Rec", "a_very_long_map_name_of_a_kestro_record_mpr_cpm_12.rec",
          "notes.txt", "a.rec.bak", "b.recx", "a_long_name_ks_vq3.RECORD"})
        folder.Write(name, "x");
    fs::create_directory(folder.path() / "dir.rec");

    const std::set<std::pair<std::string, bool>> expected = {
        {"st1.rec", true},
        {"MIXED_KS_VQ3.REC", true},
        {"lower_ks_cpm.Rec", true},
        {"a_very_long_map_name_of_a_kestro_record_mpr_cpm_12.rec", true},
        {"dir.rec", false}};
    EXPECT_EQ(Listed(folder.path().string()), expected);
    // The records folder's path ends in its separator, and the search joins nothing more.
    EXPECT_EQ(Listed(folder.path().string() + "\\"), expected);
}

// Names that differ only in case, made by the host on its case-sensitive file system (the test's fixture), are two
// files to Windows' listing too.
TEST(Win32FileSearch, NamesThatDifferOnlyInCaseAreListedEach)
{
    const std::set<std::pair<std::string, bool>> expected = {{"Case_ks_vq3.rec", true}, {"case_ks_vq3.rec", true}};
    EXPECT_EQ(Listed(ZENTRIK_CASE_FOLDER), expected);
}

TEST(Win32FileSearch, FolderThatIsMissingOrAFileIsNoFolder)
{
    const TempFolder folder;
    const std::string file = folder.Write("file", "x");
    FolderHandle handle;
    EXPECT_EQ(handle.Open(folder.PathOf("missing")), std::errc::no_such_file_or_directory);
    EXPECT_EQ(handle.Open(file), std::errc::not_a_directory);
    EXPECT_EQ(handle.Open(file + "\\"), std::errc::not_a_directory);
    EXPECT_FALSE(handle.IsOpen());
    EXPECT_FALSE(handle.Open(folder.path().string()));
    EXPECT_TRUE(handle.IsOpen());
}

TEST(Win32ReportFile, EveryLineReachesTheDiskAsCrLf)
{
    const TempFolder folder;
    const std::string path = folder.PathOf("Records.txt");
    ASSERT_FALSE(WriteReportFile("====\nRecords File For \"Player\"\n\nst1 -> 0:12.345\n====", path));
    EXPECT_EQ(ReadBytes(path), "====\r\nRecords File For \"Player\"\r\n\r\nst1 -> 0:12.345\r\n====");
}

TEST(Win32ReportFile, ReplacesAnExistingFileWholeAndKeepsItsAttributes)
{
    const TempFolder folder;
    const std::string path = folder.Write("Records.txt", std::string(5000, 'o'));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    ASSERT_FALSE(WriteReportFile("new\nreport", path));
    EXPECT_EQ(ReadBytes(path), "new\r\nreport");
    EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Records.txt"});
}

TEST(Win32ReportFile, ReadOnlyFileKeepsItsContentsAndTheSaveIsRefused)
{
    const TempFolder folder;
    const std::string path = folder.Write("Records.txt", "old report");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::error_code error = WriteReportFile("new report", path);
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_EQ(ReadBytes(path), "old report");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Records.txt"});
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A report saved through a link reaches the file the link leads to, and the link stays a link.
TEST(Win32ReportFile, SaveThroughALinkWritesTheFileItLeadsTo)
{
    const std::string link = ZENTRIK_LINK_FOLDER "\\Link.txt";
    const std::string target = ZENTRIK_LINK_FOLDER "\\Records.txt";
    ASSERT_FALSE(WriteReportFile("through\nthe link", link));
    EXPECT_EQ(ReadBytes(target), "through\r\nthe link");
    ASSERT_FALSE(WriteReportFile("to the\nfile", target));
    EXPECT_EQ(ReadBytes(link), "to the\r\nfile");
    EXPECT_EQ(FolderEntries(ZENTRIK_LINK_FOLDER).size(), 2u);
}

// Another process that holds the file without delete sharing, owned by the test: started with pipes, let go by
// closing its standard input, waited for.
class FileHolder {
public:
    explicit FileHolder(const std::string& path)
    {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &m_input, &inherit, 0) || !CreatePipe(&m_output, &childOutput, &inherit, 0))
            return;
        SetHandleInformation(m_input, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(m_output, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::string command = "\"" ZENTRIK_FILE_HOLDER "\" \"" + path + "\"";
        m_started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                   &m_process) != FALSE;
        CloseHandle(childInput);
        CloseHandle(childOutput);
    }
    ~FileHolder()
    {
        CloseHandle(m_input);
        if (m_started) {
            WaitForSingleObject(m_process.hProcess, INFINITE);
            CloseHandle(m_process.hProcess);
            CloseHandle(m_process.hThread);
        }
        CloseHandle(m_output);
    }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    // True once the other process says it holds the file.
    [[nodiscard]] bool Holds() const
    {
        char said[5] = {};
        DWORD count = 0;
        return m_started && ReadFile(m_output, said, 4, &count, nullptr) && count == 4 && std::string(said) == "held";
    }

private:
    HANDLE m_input = nullptr;
    HANDLE m_output = nullptr;
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};

TEST(Win32ReportFile, FileHeldOpenWithoutDeleteSharingKeepsItsContentsAndTheSaveFails)
{
    const TempFolder folder;
    const std::string path = folder.Write("Records.txt", "old report");
    {
        const FileHolder holder(path);
        ASSERT_TRUE(holder.Holds());
        const std::error_code error = WriteReportFile("new report", path);
        EXPECT_TRUE(error);
        EXPECT_FALSE(error.message().empty());
        EXPECT_EQ(ReadBytes(path), "old report");
    }
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Records.txt"});
    EXPECT_FALSE(WriteReportFile("new report", path));
    EXPECT_EQ(ReadBytes(path), "new report");
}

std::string SystemSentence(DWORD code)
{
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                   code, LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string sentence = text != nullptr ? text : "";
    LocalFree(text);
    return sentence;
}

TEST(Win32RecordDeletion, ReadOnlyOrVanishedFileIsToldInTheSystemsSentenceAndNothingGoes)
{
    testing_support::ModFolder mod;
    mod.WriteMany(2, "m");
    RecordRowList table;
    RecordCatalogue catalogue(table, [] {});
    ASSERT_FALSE(catalogue.ScanRecords(mod.path()));
    ASSERT_EQ(table.GetRowCount(), 2);
    const std::string readOnly = (mod.Records() / "m0_ks_vq3.rec").string();
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    const std::error_code refused = DeleteRecordFile(catalogue.ListedFolder(), "m0_ks_vq3.rec");
    EXPECT_EQ(refused.value(), static_cast<int>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(refused.message() + "\r\n", SystemSentence(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(fs::exists(readOnly));

    const std::error_code vanished = DeleteRecordFile(catalogue.ListedFolder(), "gone_ks_vq3.rec");
    EXPECT_EQ(vanished, std::errc::no_such_file_or_directory);
    EXPECT_EQ(vanished.message() + "\r\n", SystemSentence(ERROR_FILE_NOT_FOUND));

    EXPECT_FALSE(DeleteRecordFile(catalogue.ListedFolder(), "m1_ks_vq3.rec"));
    EXPECT_FALSE(fs::exists(mod.Records() / "m1_ks_vq3.rec"));
    EXPECT_EQ(RecordFilePath(mod.path(), "m1_ks_vq3.rec"), mod.path() + "\\system\\records\\m1_ks_vq3.rec");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Names Windows keeps for its devices are refused as a report's name, whatever their case and extension; the null
// device and the console take the report as they are asked to, and no file is made for either.
TEST(Win32ReportFile, DeviceNameIsRefusedButForTheNullDeviceAndTheConsole)
{
    const TempFolder folder;
    const std::string base = folder.path().string() + "\\";
    for (const std::string& refused :
         {base + "COM1.txt", base + "AUX", base + "aux.txt", base + "LPT1", base + "Prn", base + "PRN.log",
          base + "CONIN$", base + "conout$", base + "com9", base + "LPT3.a.txt", base + "COM1 .txt",
          std::string("\\\\.\\COM1"), std::string("COM2.txt"), base + "lpt2:"}) {
        const std::error_code error = WriteReportFile("report", refused);
        EXPECT_EQ(error, DeviceNameError()) << refused;
        EXPECT_EQ(error.message(), "the name is a device, not a file") << refused;
    }
    for (const std::string& allowed : {base + "NUL", base + "nul.txt", std::string("NUL"), std::string("\\\\.\\NUL")})
        EXPECT_FALSE(WriteReportFile("report", allowed)) << allowed;
    // The console may be missing (as under a test runner), but it is never refused as a device.
    EXPECT_NE(WriteReportFile("", "CON"), DeviceNameError());
    EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

// A folder that is not there, on a drive that is not there either, is told in the system's words.
TEST(Win32ReportFile, MissingDriveOrFolderIsToldAsAPathNotFound)
{
    const TempFolder folder;
    for (const std::string& path :
         {std::string("Q:\\r.txt"), std::string("Q:\\missing\\r.txt"), folder.PathOf("missing") + "\\r.txt"}) {
        const std::error_code error = WriteReportFile("report", path);
        EXPECT_EQ(error, std::errc::no_such_file_or_directory) << path << ": " << error.message();
        EXPECT_EQ(&error.category(), &Win32Category()) << path;
    }
    EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

// A folder whose path is `length` bytes long, made through the system's long form (and its wide calls, since its ANSI
// ones take no longer path); every file in it and its deeper folders removed with them when the test ends.
class LongFolder {
public:
    LongFolder(const std::string& base, std::size_t length) : m_path(base)
    {
        while (m_path.size() < length) {
            // Each name at most 100 bytes, and never a last one of nothing.
            std::size_t name = std::min<std::size_t>(100, length - m_path.size() - 1);
            if (length - m_path.size() - 1 - name == 1)
                --name;
            Make(std::string(name, 'd'));
            m_path = m_made.back();
        }
    }
    ~LongFolder()
    {
        for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) {
            for (const std::string& name : Entries(*folder)) DeleteFileW(WidePath(*folder + "\\" + name, true).c_str());
            RemoveDirectoryW(WidePath(*folder, true).c_str());
        }
    }
    LongFolder(const LongFolder&) = delete;
    LongFolder& operator=(const LongFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    // A folder of the test's own inside this one.
    std::string Make(const std::string& name)
    {
        m_made.push_back(m_path + "\\" + name);
        EXPECT_TRUE(CreateDirectoryW(WidePath(m_made.back(), true).c_str(), nullptr)) << m_made.back().size();
        return m_made.back();
    }
    // The names in `folder`.
    static std::vector<std::string> Entries(const std::string& folder)
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW(WidePath(folder + "\\*", true).c_str(), &found);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found) != FALSE) {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..")
                names.emplace_back(name.begin(), name.end());
        }
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
        return names;
    }

private:
    std::string m_path;
    std::vector<std::string> m_made;
};

// A report whose path is longer than MAX_PATH, in a folder that leaves room for the new file's name: saved, and saved
// again over itself.
TEST(Win32LongPath, ReportLongerThanMaxPathIsSavedAndReplaced)
{
    const TempFolder base;
    const LongFolder folder(base.path().string(), 245);
    const std::string path = folder.path() + "\\" + std::string(30, 'r') + ".txt";
    ASSERT_GT(path.size(), static_cast<std::size_t>(MAX_PATH));
    ASSERT_FALSE(WriteReportFile("first\nsave", path));
    EXPECT_EQ(ReadSystemFile(path, true), "first\r\nsave");
    ASSERT_FALSE(WriteReportFile("second\nsave", path));
    EXPECT_EQ(ReadSystemFile(path, true), "second\r\nsave");
    EXPECT_EQ(LongFolder::Entries(folder.path()), std::vector<std::string>{std::string(30, 'r') + ".txt"});
}

// A folder with no room for the system's temporary name (14 characters) is refused in the system's words, twice
// alike, and nothing is left in it.
TEST(Win32LongPath, ReportInAFolderWithNoRoomForTheNewFileIsToldTooLong)
{
    const TempFolder base;
    for (const std::size_t length : {246u, 250u, 254u, 300u}) {
        const LongFolder folder(base.path().string(), length);
        const std::string path = folder.path() + "\\Records.txt";
        for (int save = 0; save < 2; ++save) {
            const std::error_code error = WriteReportFile("report", path);
            EXPECT_EQ(error, std::errc::filename_too_long) << length << ": " << error.message();
            EXPECT_EQ(error.message() + "\r\n", SystemSentence(ERROR_FILENAME_EXCED_RANGE)) << length;
        }
        EXPECT_TRUE(LongFolder::Entries(folder.path()).empty()) << length;
    }
}

// A mod folder whose path is longer than MAX_PATH is a folder, is listed and its records deleted.
TEST(Win32LongPath, ModFolderLongerThanMaxPathIsScannedAndItsRecordsDeleted)
{
    const TempFolder base;
    LongFolder mod(base.path().string(), 329);
    mod.Make("system");
    const std::string records = mod.Make("system\\records");
    for (const char* name : {"st1_ks_vq3.rec", "st2_ks_cpm.rec"}) {
        ASSERT_TRUE(testing_support::WriteSystemFile(records + "\\" + name, testing_support::RecordBlock(1234), true));
    }
    EXPECT_FALSE(FolderError(mod.path()));
    RecordRowList table;
    RecordCatalogue catalogue(table, [] {});
    ASSERT_FALSE(catalogue.ScanRecords(mod.path()));
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_FALSE(DeleteRecordFile(catalogue.ListedFolder(), "st1_ks_vq3.rec"));
    EXPECT_EQ(LongFolder::Entries(records), std::vector<std::string>{"st2_ks_cpm.rec"});
}

}  // namespace
