// The real program, started as a user starts it, on what a disk and a profile may hold beyond the normal: record
// entries that are no regular file, names that are no ASCII, a mod folder whose name is no UTF-8, paths past the
// system's limit and damaged stored settings. Every test runs under the suite's time limit, so one that would hang
// fails on its own instead of stalling the run.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt/CRecordListApp.h"
#include "catalogue/RecordCatalogue.h"
#include "controls/ColumnWidthRecord.h"
#include "outputs/OutputMessages.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/posix/UnusualEntries.h"
#include "support/qt/MessageBoxSequence.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "ui/KestroPathSetting.h"
#include "ui/WindowPlacement.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/CSetKSPath.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MessageBoxSequence;
using testing_support::ModFolder;
using testing_support::RecordBlock;

const std::vector<std::string> kCrcRow(6, "CRC error");
const std::vector<int> kSpecifiedWidths = {100, 50, 100, 70, 50, 60};
constexpr const char* kWidthsKey = "ListCtrls/1002";

// What one start of the program showed.
struct StartSeen {
    bool mainShown = false;
    std::string folder;                                    // the main window's folder while it ran
    QString shownPath;                                     // the path text as the window showed it
    std::map<std::string, std::vector<std::string>> rows;  // each row's texts, by the name of its file
    int rowCount = 0;
    std::vector<int> widths;
};

// The name of the file behind a row, "?" for a row without one.
std::string FileOfRow(const CSortableListCtrl& list, int row)
{
    return RecordCatalogue::FileNameOf(list.GetRowFileIndex(row)).value_or("?");
}

// Selects only the row of the file `name`; false when no row has it.
bool SelectRowOf(CSortableListCtrl& list, const std::string& name)
{
    bool found = false;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const bool match = FileOfRow(list, row) == name;
        list.SetRowSelected(row, match);
        found = found || match;
    }
    return found;
}

// Types `path` into the Save As dialog and presses Save.
std::unique_ptr<ModalAnswer::Expected<QFileDialog>> AnswerSaveAs(const std::string& path)
{
    return std::make_unique<ModalAnswer::Expected<QFileDialog>>("Save As dialog", [path](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        if (name == nullptr || buttons == nullptr) {
            ADD_FAILURE() << "the Save As dialog has no name field or no buttons";
            dialog->reject();
            return;
        }
        name->setText(QString::fromLocal8Bit(path));
        buttons->button(QDialogButtonBox::Save)->click();
    });
}

using testing_support::ReadBytes;

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProfile(); }
    void TearDown() override { testing_support::ResetProfile(); }

    // Starts the program on the stored profile, looks at the main window, runs `inMain` in it and quits. Message boxes
    // are the test's to answer.
    static StartSeen Start(const std::function<void(CRecordListDlg*)>& inMain = {})
    {
        StartSeen seen;
        const ModalAnswer::Expected<CRecordListDlg> main("main window", [&](CRecordListDlg* dialog) {
            seen.mainShown = true;
            seen.folder = dialog->m_strPath;
            seen.shownPath = qobject_cast<QLabel*>(dialog->Control(kIdPathText))->text();
            const CSortableListCtrl& list = dialog->m_listRecords;
            seen.rowCount = list.GetRowCount();
            for (int row = 0; row < list.GetRowCount(); ++row) {
                std::vector<std::string> texts;
                for (int column = 0; column < list.GetColumnCount(); ++column)
                    texts.push_back(list.GetRowText(row, column));
                seen.rows[FileOfRow(list, row)] = texts;
            }
            for (int column = 0; column < list.GetColumnCount(); ++column)
                seen.widths.push_back(list.columnWidth(column));
            if (inMain)
                inMain(dialog);
            qobject_cast<QPushButton*>(dialog->Control(kIdQuit))->click();
        });
        CRecordListApp app;
        app.InitInstance();
        return seen;
    }

    static void StoreFolder(const std::string& folder)
    {
        Profile::WriteString(kConfigSection, kKestroPathEntry, folder);
    }
};

fs::file_type TypeOf(const fs::path& path)
{
    return fs::symlink_status(path).type();
}

TEST_F(FaultTest, EntriesThatAreNoRegularFileGiveCrcErrorRowsAndEveryRecordIsShown)
{
    ModFolder mod;
    const fs::path records = mod.Records();
    mod.Write("st1_ks_vq3.rec", RecordBlock(12345));
    mod.Write("caf\xE9_ks_vq3.rec", RecordBlock(1000));         // Latin-1, no UTF-8
    mod.Write("caf\xC3\xA9_pr_cpm_3.rec", RecordBlock(61001));  // UTF-8
    mod.Write("empty.rec", "");
    ASSERT_TRUE(testing_support::MakeFifo((records / "z.rec").string()));
    ASSERT_TRUE(testing_support::MakeFifo((records / "w.rec").string()));
    const testing_support::FifoWriter writer((records / "w.rec").string());
    ASSERT_TRUE(writer.isOpen());
    const testing_support::ScopedSilentStdin silentStdin;
    ASSERT_TRUE(silentStdin.isActive());
    fs::create_symlink("/dev/stdin", records / "stdin.rec");
    fs::create_symlink("/dev/zero", records / "zero.rec");
    fs::create_symlink(records / "vanished_ks_vq3.rec", records / "gone.rec");
    fs::create_directory(records / "x.rec");
    StoreFolder(mod.path());
    const MessageBoxSequence boxes({});

    const StartSeen seen = Start();

    ASSERT_TRUE(seen.mainShown);
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(seen.rowCount, 10);
    const std::map<std::string, std::vector<std::string>> expected = {
        {"st1_ks_vq3.rec", {"st1", "vq3", "Kestro", "None", "None", "0:12.345"}},
        {"caf\xE9_ks_vq3.rec", {"caf\xE9", "vq3", "Kestro", "None", "None", "0:01.000"}},
        {"caf\xC3\xA9_pr_cpm_3.rec",
         {"caf\xC3\xA9", "cpm", "Pennantrun", "3-No weapons/Map objects", "None", "1:01.001"}},
        {"empty.rec", kCrcRow},
        {"z.rec", kCrcRow},
        {"w.rec", kCrcRow},
        {"stdin.rec", kCrcRow},
        {"zero.rec", kCrcRow},
        {"gone.rec", kCrcRow},
        {"x.rec", kCrcRow},
    };
    EXPECT_EQ(seen.rows, expected);

    // Nothing was changed on disk.
    EXPECT_EQ(TypeOf(records / "z.rec"), fs::file_type::fifo);
    EXPECT_EQ(TypeOf(records / "w.rec"), fs::file_type::fifo);
    EXPECT_EQ(TypeOf(records / "x.rec"), fs::file_type::directory);
    for (const char* link : {"stdin.rec", "zero.rec", "gone.rec"})
        EXPECT_EQ(TypeOf(records / link), fs::file_type::symlink);
    EXPECT_EQ(fs::file_size(records / "st1_ks_vq3.rec"), 40u);
    EXPECT_EQ(fs::file_size(records / "empty.rec"), 0u);
}

TEST_F(FaultTest, ModFolderNamedWithoutUtf8ReachesScanSetPathReportDeletionAndTheNextStartUnchanged)
{
    const ModFolder mod("kestro\xE9");
    mod.WriteMany(3, "map");
    std::ofstream(fs::path(mod.path()) / "q3config.cfg") << "seta ks_name \"Player\"\n";
    const std::string folder = mod.path();
    ASSERT_TRUE(fs::is_directory(folder + "/system/records"));
    StoreFolder(folder);
    const TempFolder target;
    const std::string report = target.PathOf("Records.txt");

    StartSeen afterSetPath;
    std::vector<ModalAnswer::MessageBoxSeen> boxesSeen;
    const StartSeen first = Start([&](CRecordListDlg* dialog) {
        {
            const ModalAnswer::Expected<CSetKSPath> setPath("set-path dialog", [](CSetKSPath* open) {
                qobject_cast<QPushButton*>(open->Control(kIdSet))->click();
            });
            qobject_cast<QPushButton*>(dialog->Control(kIdSetPath))->click();
        }
        afterSetPath.folder = dialog->m_strPath;
        afterSetPath.rowCount = dialog->m_listRecords.GetRowCount();

        const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok});
        {
            const auto saveAs = AnswerSaveAs(report);
            dialog->OnCommand(kIdSaveRecords);
        }
        EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, "map1_ks_vq3.rec"));
        dialog->OnCommand(kIdDelete);
        boxesSeen = boxes.seen();
    });

    ASSERT_TRUE(first.mainShown);
    EXPECT_EQ(first.folder, folder);
    EXPECT_EQ(first.rowCount, 3);
    EXPECT_EQ(first.shownPath, QString::fromLocal8Bit(folder));
    EXPECT_EQ(afterSetPath.folder, folder);
    EXPECT_EQ(afterSetPath.rowCount, 3);
    EXPECT_EQ(testing_support::ProgramSettings().value("Config/KestroPath").toByteArray().toStdString(), folder);
    // The report's player comes from the folder's own q3config.cfg, and the deleted row's file was the folder's.
    EXPECT_NE(ReadBytes(report).find("Records File For \"Player\""), std::string::npos);
    ASSERT_EQ(boxesSeen.size(), 2u);
    EXPECT_EQ(boxesSeen[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxesSeen[1].text.toStdString(), kDeleteQuestion);
    EXPECT_FALSE(fs::exists(mod.Records() / "map1_ks_vq3.rec"));
    EXPECT_TRUE(fs::exists(mod.Records() / "map0_ks_vq3.rec"));

    const StartSeen next = Start();
    EXPECT_EQ(next.folder, folder);
    EXPECT_EQ(next.rowCount, 2);
}

TEST_F(FaultTest, DeletingTheRowOfALinkRemovesTheLinkNeverItsTarget)
{
    ModFolder mod;
    fs::create_directories(fs::path(mod.path()) / "kept");
    const fs::path target = fs::path(mod.path()) / "kept" / "st1_ks_vq3.rec";
    std::ofstream(target, std::ios::binary) << RecordBlock(12345);
    fs::create_symlink(target, mod.Records() / "y.rec");
    fs::create_directory(mod.Records() / "x.rec");
    StoreFolder(mod.path());

    std::vector<ModalAnswer::MessageBoxSeen> boxesSeen;
    std::vector<std::string> rowsLeft;
    Start([&](CRecordListDlg* dialog) {
        const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        for (const char* name : {"y.rec", "x.rec"}) {
            EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, name)) << name;
            dialog->OnCommand(kIdDelete);
        }
        boxesSeen = boxes.seen();
        for (int row = 0; row < dialog->m_listRecords.GetRowCount(); ++row)
            rowsLeft.push_back(FileOfRow(dialog->m_listRecords, row));
    });

    EXPECT_EQ(TypeOf(mod.Records() / "y.rec"), fs::file_type::not_found);
    EXPECT_EQ(ReadBytes(target), RecordBlock(12345));
    // A folder is no record file: the system refuses to remove it, and its row stays.
    EXPECT_EQ(TypeOf(mod.Records() / "x.rec"), fs::file_type::directory);
    EXPECT_EQ(rowsLeft, std::vector<std::string>{"x.rec"});
    ASSERT_EQ(boxesSeen.size(), 3u);
    EXPECT_EQ(boxesSeen[2].text.toStdString(),
              "Error : \"" + (mod.Records() / "x.rec").string() + "\" -> Is a directory");
    EXPECT_EQ(boxesSeen[2].icon, QMessageBox::Critical);
}

// Between the scan and Delete the records folder is moved away and its path made a link to another mod's records,
// which hold files of the same names: the file that goes is the one the row was listed from.
TEST_F(FaultTest, DeleteRemovesTheListedFileAfterTheRecordsFolderWasSwappedForALink)
{
    ModFolder mod;
    mod.WriteMany(3, "m");
    const ModFolder other;
    other.WriteMany(3, "m");
    const fs::path moved = fs::path(mod.path()) / "system" / "moved";
    StoreFolder(mod.path());

    std::vector<ModalAnswer::MessageBoxSeen> boxesSeen;
    Start([&](CRecordListDlg* dialog) {
        fs::rename(mod.Records(), moved);
        fs::create_directory_symlink(other.Records(), mod.Records());
        const MessageBoxSequence boxes({QMessageBox::Ok});
        EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, "m1_ks_vq3.rec"));
        dialog->OnCommand(kIdDelete);
        boxesSeen = boxes.seen();
    });

    ASSERT_EQ(boxesSeen.size(), 1u);
    EXPECT_EQ(boxesSeen[0].text.toStdString(), kDeleteQuestion);
    EXPECT_FALSE(fs::exists(moved / "m1_ks_vq3.rec"));
    for (const char* kept : {"m0_ks_vq3.rec", "m2_ks_vq3.rec"}) EXPECT_TRUE(fs::exists(moved / kept)) << kept;
    for (const char* kept : {"m0_ks_vq3.rec", "m1_ks_vq3.rec", "m2_ks_vq3.rec"})
        EXPECT_TRUE(fs::exists(other.Records() / kept)) << kept;
}

// The record lines of a report's first section, Kestro: those between its column header's rule and blank line and the
// blank line that ends it.
std::vector<std::string> KestroSectionLines(const std::string& report)
{
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.rfind("MapName -", 0) == 0; });
    if (std::distance(header, lines.end()) < 3)
        return {};
    const auto first = header + 3;
    return {first, std::find(first, lines.end(), std::string())};
}

// A name made to look like a record line of its own: the table, the report, the clipboard and a deletion error each
// give it one line, with its control bytes shown as "?", and Delete still removes the file by its exact name.
TEST_F(FaultTest, FileNameWithALineFeedGivesOneLineInTheTableTheReportAndTheClipboard)
{
    const std::string forgedLine =
        "st9 ---------------> vq3 -----> Kestro ---------> None -----------------------> None --------> 0:00.001";
    const std::string name = "real\n" + forgedLine + "\nx_ks_vq3.rec";
    const std::string gone = "gone\nx_ks_vq3.rec";
    ModFolder mod;
    mod.Write(name, RecordBlock(12345));
    mod.Write(gone, RecordBlock(1));
    StoreFolder(mod.path());
    const TempFolder target;
    const std::string report = target.PathOf("Records.txt");

    std::vector<ModalAnswer::MessageBoxSeen> boxesSeen;
    std::string copied;
    const StartSeen seen = Start([&](CRecordListDlg* dialog) {
        const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        {
            const auto saveAs = AnswerSaveAs(report);
            dialog->OnCommand(kIdSaveRecords);
        }
        EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, name));
        dialog->OnCommand(kIdCopy);
        copied = QApplication::clipboard()->text().toStdString();
        dialog->OnCommand(kIdDelete);
        fs::remove(mod.Records() / gone);
        EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, gone));
        dialog->OnCommand(kIdDelete);
        boxesSeen = boxes.seen();
    });

    const std::string shownMap = "real?" + forgedLine + "?x";
    ASSERT_EQ(seen.rows.count(name), 1u);
    EXPECT_EQ(seen.rows.at(name)[0], shownMap);
    const std::string written = ReadBytes(report);
    const std::string fields = "vq3 -----> Kestro ---------> None -----------------------> None --------> ";
    EXPECT_EQ(KestroSectionLines(written), (std::vector<std::string>{"gone?x ------------> " + fields + "0:00.001",
                                                                     shownMap + " -> " + fields + "0:12.345"}))
        << written;
    EXPECT_EQ(written.find("\n" + forgedLine), std::string::npos) << written;
    EXPECT_EQ(copied, shownMap + " -> vq3 -> Kestro -> None -> None -> 0:12.345\r\n");
    ASSERT_EQ(boxesSeen.size(), 4u);
    EXPECT_EQ(boxesSeen[0].text.toStdString(), "2 records were saved into \"" + report + "\"");
    EXPECT_FALSE(fs::exists(mod.Records() / name));
    EXPECT_EQ(boxesSeen[3].text.toStdString(),
              "Error : \"" + (mod.Records() / "gone?x_ks_vq3.rec").string() + "\" -> No such file or directory");
}

TEST_F(FaultTest, SaveRecordsNeverWaitsOnTheConfigurationAndWritesNothingIntoAMissingFolder)
{
    ModFolder mod;
    mod.Write("st1_ks_vq3.rec", RecordBlock(12345));
    const std::string config = mod.path() + "/q3config.cfg";
    StoreFolder(mod.path());
    const TempFolder target;

    for (const bool pipe : {true, false}) {
        const char* name = pipe ? "pipe" : "folder";
        fs::remove(config);
        ASSERT_TRUE(pipe ? testing_support::MakeFifo(config) : fs::create_directory(config)) << name;
        // A writer that never writes: a blocking open or read of the pipe would wait for good.
        std::optional<testing_support::FifoWriter> writer;
        if (pipe)
            writer.emplace(config);
        const std::string report = target.PathOf(std::string(name) + ".txt");
        const MessageBoxSequence boxes({QMessageBox::Ok});
        Start([&](CRecordListDlg* dialog) {
            const auto saveAs = AnswerSaveAs(report);
            dialog->OnCommand(kIdSaveRecords);
        });
        ASSERT_EQ(boxes.seen().size(), 1u) << name;
        EXPECT_EQ(boxes.seen()[0].text.toStdString(), "1 records were saved into \"" + report + "\"") << name;
        EXPECT_NE(ReadBytes(report).find("Records File For \"\""), std::string::npos) << name;
    }

    const std::string missing = target.PathOf("missing/Records.txt");
    const MessageBoxSequence boxes({QMessageBox::Ok});
    Start([&](CRecordListDlg* dialog) {
        const auto saveAs = AnswerSaveAs(missing);
        dialog->OnCommand(kIdSaveRecords);
    });
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), "Error : \"" + missing + "\" -> No such file or directory");
    EXPECT_FALSE(fs::exists(target.PathOf("missing")));
}

TEST_F(FaultTest, DamagedStoredPlacementLeavesTheWindowAsCreatedAndIsRewrittenWhole)
{
    const ModFolder mod;
    StoreFolder(mod.path());
    constexpr const char* kPlacementKey = "Settings/MainWndPos";
    // A paint passes the placement keeper at once, so the one restore is tried before the window closes.
    const auto paint = [](CRecordListDlg* dialog) { dialog->repaint(); };
    Start(paint);
    const std::string created = Profile::GetString("Settings", "MainWndPos");
    WindowPlacement placement;
    ASSERT_EQ(ScanPlacement(created, kPlacementFormat, placement), kPlacementFields);

    const struct {
        const char* name;
        QVariant value;
    } cases[] = {
        {"bytes that are no text", QByteArray("\xFF\xFE\0\x01,2,3", 8)},
        {"a number beyond 32 bits", QStringLiteral("0,1,-1,-1,-1,-1,99999999999,0,400,300")},
        {"nine numbers", QStringLiteral("0,1,-1,-1,-1,-1,10,10,400")},
        {"a hundred thousand digits", QString(100000, QLatin1Char('9'))},
        {"a list", QStringList{QStringLiteral("0"), QStringLiteral("1")}},
        {"a number", 42},
    };
    for (const auto& c : cases) {
        testing_support::ProgramSettings().setValue(kPlacementKey, c.value);
        bool visible = false;
        Start([&](CRecordListDlg* dialog) {
            paint(dialog);
            visible = dialog->isVisible() && !dialog->isMinimized();
        });
        EXPECT_TRUE(visible) << c.name;
        EXPECT_EQ(Profile::GetString("Settings", "MainWndPos"), created) << c.name;
    }
}

// A mod folder whose path is `length` bytes long, with one record file `recordName`, nested in folders of at most 200
// bytes; it is made and removed through descriptors, since no call may take a path past the system's limit.
class DeepModFolder {
public:
    DeepModFolder(std::size_t length, const std::string& recordName)
    {
        std::string pattern = (fs::temp_directory_path() / "zentrik-deep-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        m_path = m_root;
        int fd = ::open(m_root.c_str(), O_DIRECTORY | O_CLOEXEC);
        while (fd >= 0 && m_path.size() < length) {
            // Room for the part after its '/'; split in two near the end, so that the last part is never empty.
            const std::size_t room = length - m_path.size() - 1;
            const std::string part(room > 2 * kMaxPart ? kMaxPart : room > kMaxPart ? room / 2 : room, 'd');
            fd = Descend(fd, part);
            m_path += '/' + part;
        }
        for (const char* name : {"system", "records"}) fd = Descend(fd, name);
        m_recordsFolder = fd >= 0 ? ::dup(fd) : -1;
        const int file = ::openat(fd, recordName.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        const std::string block = RecordBlock(1000);
        m_made = file >= 0 && ::write(file, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        if (file >= 0)
            ::close(file);
        if (fd >= 0)
            ::close(fd);
    }
    ~DeepModFolder()
    {
        if (m_recordsFolder >= 0)
            ::close(m_recordsFolder);
        if (!m_root.empty())
            RemoveTree(AT_FDCWD, m_root);
    }
    DeepModFolder(const DeepModFolder&) = delete;
    DeepModFolder& operator=(const DeepModFolder&) = delete;

    [[nodiscard]] bool made() const { return m_made; }
    [[nodiscard]] const std::string& path() const { return m_path; }
    // Whether the records folder holds the entry `name`.
    [[nodiscard]] bool HasRecord(const std::string& name) const
    {
        struct stat status {};
        return ::fstatat(m_recordsFolder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    }

private:
    static constexpr std::size_t kMaxPart = 200;

    // Makes the folder `name` in the folder `fd` and returns the new folder's descriptor; closes `fd`.
    static int Descend(int fd, const std::string& name)
    {
        if (fd < 0)
            return -1;
        const int next =
            ::mkdirat(fd, name.c_str(), 0700) == 0 ? ::openat(fd, name.c_str(), O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        return next;
    }

    static void RemoveTree(int parent, const std::string& name)
    {
        const int fd = ::openat(parent, name.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        if (DIR* dir = ::fdopendir(fd)) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string child = entry->d_name;
                if (child == "." || child == "..")
                    continue;
                if (::unlinkat(fd, child.c_str(), 0) != 0)
                    RemoveTree(fd, child);
            }
            ::closedir(dir);
        } else {
            ::close(fd);
        }
        ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
    }

    std::string m_root;
    std::string m_path;
    int m_recordsFolder = -1;
    bool m_made = false;
};

TEST_F(FaultTest, ModPathLongerThanThePathLimitGivesAnEmptyTableAsAMissingFolderDoes)
{
    const DeepModFolder deep(PATH_MAX + 1, "st1_ks_vq3.rec");
    ASSERT_TRUE(deep.made());
    ASSERT_GT(deep.path().size(), static_cast<std::size_t>(PATH_MAX));
    const std::string missing = "/tmp/zentrik-missing" + std::string(PATH_MAX, 'm');

    for (const std::string& folder : {deep.path(), missing}) {
        StoreFolder(folder);
        const MessageBoxSequence boxes({});
        const StartSeen seen = Start();
        ASSERT_TRUE(seen.mainShown);
        EXPECT_EQ(seen.rowCount, 0);
        EXPECT_TRUE(boxes.seen().empty());
        EXPECT_EQ(seen.folder, folder);
        EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), folder);
    }
}

// The record's own path is past the system's limit, which the path of its records folder is not: the scan lists it,
// and Delete removes it through the folder the scan holds.
TEST_F(FaultTest, RecordUnderAModPathOf4000BytesIsDeleted)
{
    const std::string name = std::string(100, 'm') + "_ks_vq3.rec";
    const DeepModFolder deep(4000, name);
    ASSERT_TRUE(deep.made());
    ASSERT_EQ(deep.path().size(), 4000u);
    ASSERT_GT((deep.path() + "/system/records/" + name).size(), static_cast<std::size_t>(PATH_MAX));
    StoreFolder(deep.path());

    std::vector<ModalAnswer::MessageBoxSeen> boxesSeen;
    int rowsLeft = -1;
    const StartSeen seen = Start([&](CRecordListDlg* dialog) {
        const MessageBoxSequence boxes({QMessageBox::Ok});
        EXPECT_TRUE(SelectRowOf(dialog->m_listRecords, name));
        dialog->OnCommand(kIdDelete);
        boxesSeen = boxes.seen();
        rowsLeft = dialog->m_listRecords.GetRowCount();
    });

    ASSERT_EQ(seen.rowCount, 1);
    ASSERT_EQ(boxesSeen.size(), 1u);
    EXPECT_EQ(boxesSeen[0].text.toStdString(), kDeleteQuestion);
    EXPECT_EQ(rowsLeft, 0);
    EXPECT_FALSE(deep.HasRecord(name));
}

TEST_F(FaultTest, DamagedWidthRecordsAreIgnoredOrAppliedUpToTheirEndAndRewrittenWhole)
{
    const ModFolder mod;
    StoreFolder(mod.path());
    const ByteRecord whole = EncodeColumnWidths({120, 80, 90, 75, 55, 65});
    const auto cut = [&whole](std::size_t size) {
        return ByteRecord(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    };
    const struct {
        const char* name;
        ByteRecord record;
        std::vector<int> widths;
    } cases[] = {
        {"one byte", {6}, kSpecifiedWidths},
        {"two bytes", {6, 0}, kSpecifiedWidths},
        {"three bytes", {6, 0, 0}, kSpecifiedWidths},
        {"count of five", EncodeColumnWidths({120, 80, 90, 75, 55}), kSpecifiedWidths},
        {"count of seven", EncodeColumnWidths({120, 80, 90, 75, 55, 65, 70}), kSpecifiedWidths},
        {"three widths of six", cut(16), {120, 80, 90, 70, 50, 60}},
        {"ends inside the fourth width", cut(18), {120, 80, 90, 70, 50, 60}},
        // Every column, or one, invisible on every start.
        {"six zero widths", EncodeColumnWidths({0, 0, 0, 0, 0, 0}), kSpecifiedWidths},
        {"a negative width", EncodeColumnWidths({120, 80, 90, -75, 55, 65}), kSpecifiedWidths},
    };
    for (const auto& c : cases) {
        testing_support::ProgramSettings().setValue(
            kWidthsKey,
            QByteArray(reinterpret_cast<const char*>(c.record.data()), static_cast<qsizetype>(c.record.size())));
        const StartSeen seen = Start();
        ASSERT_TRUE(seen.mainShown) << c.name;
        EXPECT_EQ(seen.widths, c.widths) << c.name;
        EXPECT_EQ(Profile::GetBinary("ListCtrls", "1002"), EncodeColumnWidths(c.widths)) << c.name;
    }
}

}  // namespace
