// The real program, started as a user starts it, on what a disk and a profile may hold beyond the normal: record
// entries that are no regular file, names that are no ASCII, a mod folder whose name is no UTF-8, paths past the
// system's limit and damaged stored settings. Every test runs under the suite's time limit, so one that would hang
// fails on its own instead of stalling the run.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CRecordListApp.h"
#include "catalogue/RecordCatalogue.h"
#include "controls/ColumnWidthRecord.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/ModalAnswer.h"
#include "support/ProfileReset.h"
#include "support/SpecialFiles.h"
#include "ui/CRecordListDlg.h"
#include "ui/CSetKSPath.h"
#include "ui/KestroPathSetting.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ModFolder;
using testing_support::RecordBlock;

// An entry the program can't read as a record still gets a row, with this same text in all six
// columns.
const std::vector<std::string> kCrcRow(6, "CRC error");
// In column order, the widths expected when no usable record is stored. They also fill the columns
// a cut record doesn't reach.
const std::vector<int> kSpecifiedWidths = {100, 50, 100, 70, 50, 60};
constexpr const char* kWidthsKey = "ListCtrls/1002";

// What one start of the program showed.
struct StartSeen {
    // Stays false if the main window never opened. The other fields then hold only defaults, so
    // tests assert this one first.
    bool mainShown = false;
    std::string folder;                                    // the main window's folder while it ran
    QString shownPath;                                     // the path text as the window showed it
    // Keyed by file name, so a comparison doesn't depend on the order of the rows. Two rows of one
    // name would merge here, which is why rowCount is kept separately.
    std::map<std::string, std::vector<std::string>> rows;  // each row's texts, by the name of its file
    int rowCount = 0;
    std::vector<int> widths;
    bool message = false;
};

class FaultTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps earlier settings out of a test and its own damaged settings
    // out of the next one.
    void SetUp() override { testing_support::ResetProfile(); }
    void TearDown() override { testing_support::ResetProfile(); }

    // Starts the program on the stored profile, looks at the main window, runs `inMain` in it and quits.
    StartSeen Start(const std::function<void(CRecordListDlg*)>& inMain = {})
    {
        StartSeen seen;
        // Declared outside the inner block, so it outlives the window and the application and its
        // result can be read after both are gone. Whether a box appeared is left for the test to
        // judge through `message`.
        const ModalAnswer::ExpectedMessageBox box(QMessageBox::Ok, ModalAnswer::Presence::Optional);
        {
            // The handler must be in place before InitInstance opens the window. It fills `seen`
            // by reference, so the values are ready once the inner block ends.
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
                    // The file index ties a row to its file wherever the row stands in the table.
                    // A row without a name lands under "?", a key no test expects, so the
                    // comparison of rows fails.
                    seen.rows[RecordCatalogue::FileNameOf(list.GetRowFileIndex(row)).value_or("?")] = texts;
                }
                for (int column = 0; column < list.GetColumnCount(); ++column)
                    seen.widths.push_back(list.columnWidth(column));
                // Runs after all readings, so `seen` describes the window as it opened. A test
                // that changes something in `inMain` must record the result itself.
                if (inMain)
                    inMain(dialog);
                // Has to come last, because it ends the window that everything above reads from.
                qobject_cast<QPushButton*>(dialog->Control(kIdQuit))->click();
            });
            CRecordListApp app;
            app.InitInstance();
        }
        seen.message = box.seen().shown;
        return seen;
    }

    static void StoreFolder(const std::string& folder)
    {
        Profile::WriteString(kConfigSection, kKestroPathEntry, folder);
    }
};

fs::file_type TypeOf(const fs::path& path)
{
    // symlink_status doesn't follow links. With fs::status, gone.rec would count as not found and
    // zero.rec as a device, and neither would show up as the link it is.
    return fs::symlink_status(path).type();
}

TEST_F(FaultTest, EntriesThatAreNoRegularFileGiveCrcErrorRowsAndEveryRecordIsShown)
{
    ModFolder mod;
    const fs::path records = mod.Records();
    // The argument is the time in milliseconds: 12345 is shown as 0:12.345 and 61001 as 1:01.001.
    mod.Write("st1_ks_vq3.rec", RecordBlock(12345));
    mod.Write("caf\xE9_ks_vq3.rec", RecordBlock(1000));         // Latin-1, no UTF-8
    mod.Write("caf\xC3\xA9_pr_cpm_3.rec", RecordBlock(61001));  // UTF-8
    mod.Write("empty.rec", "");
    // A pipe without a writer: a plain blocking open for reading would wait here until one came.
    ASSERT_TRUE(testing_support::MakeFifo((records / "z.rec").string()));
    ASSERT_TRUE(testing_support::MakeFifo((records / "w.rec").string()));
    // With a writer present, opening for reading no longer waits, so this pipe tests the step
    // after the open. The writer has to live until Start returns.
    const testing_support::FifoWriter writer((records / "w.rec").string());
    ASSERT_TRUE(writer.isOpen());
    // stdin.rec leads to whatever standard input is when it is opened, so the replacement must
    // stay active during Start.
    const testing_support::ScopedSilentStdin silentStdin;
    ASSERT_TRUE(silentStdin.isActive());
    fs::create_symlink("/dev/stdin", records / "stdin.rec");
    // This device never reports an end, so a read that went on to the end of the file would never
    // finish.
    fs::create_symlink("/dev/zero", records / "zero.rec");
    // The target is never created: the folder listing contains the name, but opening it fails.
    fs::create_symlink(records / "vanished_ks_vq3.rec", records / "gone.rec");
    fs::create_directory(records / "x.rec");
    StoreFolder(mod.path());

    const StartSeen seen = Start();

    ASSERT_TRUE(seen.mainShown);
    EXPECT_FALSE(seen.message);
    // Three readable records and seven CRC error rows.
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

TEST_F(FaultTest, ModFolderNamedWithoutUtf8IsScannedKeptThroughSetPathAndFoundAtTheNextStart)
{
    const ModFolder mod("kestro\xE9");
    mod.WriteMany(3, "map");
    const std::string folder = mod.path();
    // Some file systems refuse or alter such a name. Stopping here keeps that apart from a failure
    // of the program.
    ASSERT_TRUE(fs::is_directory(folder + "/system/records"));
    StoreFolder(folder);

    StartSeen afterSetPath;
    const StartSeen first = Start([&](CRecordListDlg* dialog) {
        // Must be set up before the click below, which returns only after the dialog has closed.
        // The two readings after the click therefore show the state after Set.
        const ModalAnswer::Expected<CSetKSPath> setPath(
            "set-path dialog", [](CSetKSPath* open) { qobject_cast<QPushButton*>(open->Control(kIdSet))->click(); });
        qobject_cast<QPushButton*>(dialog->Control(kIdSetPath))->click();
        afterSetPath.folder = dialog->m_strPath;
        afterSetPath.rowCount = dialog->m_listRecords.GetRowCount();
    });

    ASSERT_TRUE(first.mainShown);
    EXPECT_EQ(first.folder, folder);
    EXPECT_EQ(first.rowCount, 3);
    // Decoding can lose the odd byte, so the label is compared with the same decoding, while
    // `folder` is compared byte by byte.
    EXPECT_EQ(first.shownPath, QString::fromLocal8Bit(folder));
    EXPECT_EQ(afterSetPath.folder, folder);
    EXPECT_EQ(afterSetPath.rowCount, 3);
    EXPECT_EQ(testing_support::ProgramSettings().value("Config/KestroPath").toByteArray().toStdString(), folder);

    // Nothing is stored again before this start, so it depends on what the first run left in the
    // profile.
    const StartSeen next = Start();
    EXPECT_EQ(next.folder, folder);
    EXPECT_EQ(next.rowCount, 3);
}

// A mod folder with one record file, nested so deep that its path is longer than the system's path limit; it is made
// and removed through descriptors, since no call takes its whole path.
class DeepModFolder {
public:
    DeepModFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zentrik-deep-XXXXXX").string();
        // mkdtemp writes the final name into `pattern`. If it fails, m_root stays empty, made() is
        // false and the destructor removes nothing.
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        m_path = m_root;
        const std::string part(200, 'd');
        int fd = ::open(m_root.c_str(), O_DIRECTORY | O_CLOEXEC);
        // Each level adds 201 bytes. With a limit of 4096 and a 24-byte root, 20 levels give 4044,
        // which still passes the check, and the 21st gives 4245 and ends the loop.
        while (fd >= 0 && m_path.size() <= PATH_MAX) {
            fd = Descend(fd, part);
            m_path += '/' + part;
        }
        for (const char* name : {"system", "records"}) fd = Descend(fd, name);
        // After any failed step fd is -1, so this open fails too and m_made stays false. One check
        // at the end covers the whole chain.
        const int file = ::openat(fd, "st1_ks_vq3.rec", O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        const std::string block = RecordBlock(1000);
        m_made = file >= 0 && ::write(file, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        if (file >= 0)
            ::close(file);
        if (fd >= 0)
            ::close(fd);
    }
    ~DeepModFolder()
    {
        if (!m_root.empty())
            RemoveTree(AT_FDCWD, m_root);
    }
    // A copy would remove the same tree a second time.
    DeepModFolder(const DeepModFolder&) = delete;
    DeepModFolder& operator=(const DeepModFolder&) = delete;

    [[nodiscard]] bool made() const { return m_made; }
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    // Makes the folder `name` in the folder `fd` and returns the new folder's descriptor; closes `fd`.
    static int Descend(int fd, const std::string& name)
    {
        if (fd < 0)
            return -1;
        // The new folder is opened relative to `fd`, so `fd` can be closed only afterwards.
        const int next =
            ::mkdirat(fd, name.c_str(), 0700) == 0 ? ::openat(fd, name.c_str(), O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        return next;
    }

    // Works depth first, one name at a time relative to an open descriptor, because a folder must
    // be empty before it can be removed.
    static void RemoveTree(int parent, const std::string& name)
    {
        const int fd = ::openat(parent, name.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        // On success the stream owns `fd` and closedir closes it; only the failed case closes it
        // directly.
        if (DIR* dir = ::fdopendir(fd)) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string child = entry->d_name;
                if (child == "." || child == "..")
                    continue;
                // Without AT_REMOVEDIR this call fails on a folder, and that failure is what leads
                // into the recursion.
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
    bool m_made = false;
};

TEST_F(FaultTest, ModPathLongerThanThePathLimitGivesAnEmptyTableAsAMissingFolderDoes)
{
    const DeepModFolder deep;
    ASSERT_TRUE(deep.made());
    ASSERT_GT(deep.path().size(), static_cast<std::size_t>(PATH_MAX));
    // Also over the limit, but with nothing on disk behind it, so both kinds of folder must give
    // the same result.
    const std::string missing = "/tmp/zentrik-missing" + std::string(PATH_MAX, 'm');

    for (const std::string& folder : {deep.path(), missing}) {
        StoreFolder(folder);
        const StartSeen seen = Start();
        ASSERT_TRUE(seen.mainShown);
        EXPECT_EQ(seen.rowCount, 0);
        EXPECT_FALSE(seen.message);
        EXPECT_EQ(seen.folder, folder);
        // A folder that can't be opened must stay in the profile unchanged, not be cleared or
        // shortened.
        EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), folder);
    }
}

TEST_F(FaultTest, DamagedWidthRecordsAreIgnoredOrAppliedUpToTheirEndAndRewrittenWhole)
{
    const ModFolder mod;
    StoreFolder(mod.path());
    // Every width differs from the specified one of its column, so each result shows which source
    // it came from.
    const ByteRecord whole = EncodeColumnWidths({120, 80, 90, 75, 55, 65});
    const auto cut = [&whole](std::size_t size) {
        return ByteRecord(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    };
    // A four-byte count comes first, then four bytes per width: 16 bytes hold 4 + 3 * 4, and 18
    // end two bytes into the fourth width, which is dropped. A count other than six rejects the
    // whole record.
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
    };
    for (const auto& c : cases) {
        // Needed in each round, since the previous run has replaced the damaged record with a
        // whole one.
        testing_support::ProgramSettings().setValue(
            kWidthsKey,
            QByteArray(reinterpret_cast<const char*>(c.record.data()), static_cast<qsizetype>(c.record.size())));
        const StartSeen seen = Start();
        ASSERT_TRUE(seen.mainShown) << c.name;
        EXPECT_EQ(seen.widths, c.widths) << c.name;
        // Quitting stores all six widths, so even a one-byte record ends up complete.
        EXPECT_EQ(Profile::GetBinary("ListCtrls", "1002"), EncodeColumnWidths(c.widths)) << c.name;
    }
}

}  // namespace
