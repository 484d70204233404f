// The records commands driven through the main window as a user would: Save Records, Copy, Select All and Delete.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outputs/OutputMessages.h"
#include "res/Resource.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TempFolder.h"
#include "support/qt/MessageBoxSequence.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "ui/qt/CRecordListDlg.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MessageBoxSequence;
using testing_support::ModFolder;
using testing_support::RecordBlock;

// Column numbers count from 0 in the order of a copied row: in "st1 -> vq3 -> Kestro -> None ->
// None -> 0:12.345" column 0 is st1, column 1 is vq3 and column 5 is the time.
constexpr int kPhysicsColumn = 1;
constexpr int kMapNameColumn = 0;
constexpr int kTimeColumn = 5;

using testing_support::ReadBytes;

// Googletest builds a new fixture object for each test, so no test sees another's window. The
// window is a member and is therefore constructed before SetUp runs; the profile is reset after
// that, but before Open shows the window.
class RecordCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProfile(); }

    // Shows the main window on the folder, active, with its shortcuts, as start-up does.
    void Open(const ModFolder& mod)
    {
        // The folder has to be set before show(), because the tests expect the table to be filled
        // from it by the time Open returns.
        m_dialog.m_strPath = mod.path();
        m_dialog.InstallAccelerators(kAcceleratorsMain);
        m_dialog.show();
        // Qt delivers shortcuts only to the active window, so without this the Ctrl keys pressed
        // by the tests could go nowhere.
        QApplication::setActiveWindow(&m_dialog);
        QApplication::processEvents();
    }

    CSortableListCtrl& List() { return m_dialog.m_listRecords; }

    // Sorts as a user would, by clicking the header. One click on a column gives ascending order
    // and a second click on the same column turns it to descending.
    void ClickHeader(int column)
    {
        QHeaderView* header = List().GetHeaderCtrl();
        // Aims at the middle of the section, because a press near its edge would start a resize
        // instead of a sort. A section at 100 that is 60 wide is clicked at 130. Both calls take
        // the logical column, so a dragged column is still found.
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Ctrl+click: adds the row to the selection, or takes it out.
    void CtrlClickRow(int row)
    {
        // The row is scrolled into view first, since the rectangle of a row outside the viewport
        // lies outside it too and the click would miss. The test with 1025 rows depends on this.
        const QModelIndex index = List().model()->index(row, 0);
        List().scrollTo(index);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier, List().visualRect(index).center());
    }

    // A shortcut pressed while the table has the focus, as after clicking rows.
    void PressCtrl(Qt::Key key) { QTest::keyClick(&List(), key, Qt::ControlModifier); }

    // Reads the map column from top to bottom, so the result shows the current sort order as well
    // as which rows are left.
    [[nodiscard]] std::vector<std::string> MapNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < List().GetRowCount(); ++row) names.push_back(List().GetRowText(row, kMapNameColumn));
        return names;
    }

    [[nodiscard]] std::vector<int> SelectedRows()
    {
        std::vector<int> rows;
        // Starting from -1, the call gives the next selected row after its argument and a negative
        // number when none is left. With rows 1 and 3 selected the loop visits 1, then 3, then
        // stops, so the result is ascending.
        for (int row = List().GetNextSelectedRow(-1); row >= 0; row = List().GetNextSelectedRow(row))
            rows.push_back(row);
        return rows;
    }

    CRecordListDlg m_dialog;
};

// The worked example's three records and its player.
void WriteExampleMod(const ModFolder& mod)
{
    // The number becomes the time shown in the table: 12345 is displayed as 0:12.345. The map and
    // the physics come from the file name, here st1 and vq3.
    mod.Write("st1_ks_vq3.rec", RecordBlock(12345));
    mod.Write("st1_ks_cpm.rec", RecordBlock(10870));
    mod.Write("q3ctf_very_long_name_pr_cpm_1.rec", RecordBlock(62003));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before a window reads the folder.
    std::ofstream(fs::path(mod.path()) / "q3config.cfg") << "// generated\nseta ks_name \"Player\"\nseta x \"1\"\n";
}

// Types `typed` into the Save As dialog and presses Save, after checking how the dialog was set up.
std::unique_ptr<ModalAnswer::Expected<QFileDialog>> AnswerSaveAs(const std::string& typed)
{
    // The returned object has to stay alive while the dialog is open, so callers keep it in a
    // local variable. The lambda copies `typed`, because it runs later, after this function has
    // returned.
    return std::make_unique<ModalAnswer::Expected<QFileDialog>>("Save As dialog", [typed](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "txt");
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Text Files (*.txt)", "All Files (*)"}));
        // The overwrite question must stay switched on: saving over an existing file is expected
        // to bring up one more box, answered with Yes.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // These are the object names inside Qt's own file dialog. A native system dialog has no
        // such child widgets, which is why both lookups are checked for null.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        if (name == nullptr || buttons == nullptr) {
            ADD_FAILURE() << "the Save As dialog has no name field or no buttons";
            // The dialog is closed even on this failure, as the modal call that opened it would
            // otherwise keep waiting and hang the test.
            dialog->reject();
            return;
        }
        EXPECT_EQ(name->text(), "Records.txt");
        name->setText(QString::fromLocal8Bit(typed));
        // Clicking the real Save button runs the dialog's own acceptance, including the added
        // suffix and the overwrite question, which setting a result directly would bypass.
        buttons->button(QDialogButtonBox::Save)->click();
    });
}

// Returns `report` with its third line replaced by the third line of `other`, so that two reports
// can be compared although their dates differ. Both texts need at least three lines.
std::string WithDateLineOf(const std::string& report, const std::string& other)
{
    const auto dateLine = [](const std::string& text) {
        // The inner find gives the end of the first line, the outer one the end of the second, and
        // one past that is where the third starts. For "a\nb\nD1\nc" the finds give 1 and 3, so
        // the start is 4 and the length 2.
        const std::size_t start = text.find('\n', text.find('\n') + 1) + 1;
        return std::make_pair(start, text.find('\n', start) - start);
    };
    const auto [start, length] = dateLine(report);
    const auto [otherStart, otherLength] = dateLine(other);
    return report.substr(0, start) + other.substr(otherStart, otherLength) + report.substr(start + length);
}

TEST_F(RecordCommandsTest, SaveRecordsWritesTheChosenFileAndShowsTheCount)
{
    ModFolder mod;
    WriteExampleMod(mod);
    TempFolder target;
    Open(mod);
    // Physics descending puts the rows in the worked example's order.
    ClickHeader(kPhysicsColumn);
    // The second click reverses the order, which puts vq3 above cpm.
    ClickHeader(kPhysicsColumn);
    // This file has contents of its own, so the later comparison with the golden report shows that
    // saving replaces the old text and does not append to it.
    std::ofstream(target.PathOf("Existing.txt")) << "an older report, longer than nothing at all\n";

    // `typed` goes into the name field and `written` is the file expected on disk; they differ
    // when the dialog has to add ".txt". The answers are listed in the order the boxes appear: Yes
    // to the overwrite question, then Ok to the count.
    struct Case {
        std::string typed;
        std::string written;
        std::vector<QMessageBox::StandardButton> answers;
    };
    const Case cases[] = {
        {target.PathOf("MyRecords"), target.PathOf("MyRecords.txt"), {QMessageBox::Ok}},
        {target.PathOf("Existing.txt"), target.PathOf("Existing.txt"), {QMessageBox::Yes, QMessageBox::Ok}},
    };
    const std::string golden = ReadBytes(ZENTRIK_TEST_DATA "/outputs/data/worked-example-report.txt");
    for (const Case& c : cases) {
        // Both helpers must exist before the click, because the click does not return until the
        // file dialog and the message boxes have been closed.
        const MessageBoxSequence boxes(c.answers);
        const auto saveAs = AnswerSaveAs(c.typed);
        qobject_cast<QPushButton*>(m_dialog.Control(kIdSaveRecords))->click();

        const std::string written = ReadBytes(c.written);
        // Takes 86 characters from the version label on. "Kestro Version : 1.9" has 20 characters
        // and is padded with 35 spaces to 55, which is where "Date : " has to begin.
        const std::string dateLine = written.substr(written.find("Kestro Version"), 55 + 31);
        EXPECT_EQ(dateLine.substr(0, 55), "Kestro Version : 1.9" + std::string(35, ' ')) << c.typed;
        EXPECT_EQ(dateLine.substr(55, 7), "Date : ") << c.typed;
        // The date changes from run to run, so the golden file's line is put in its place.
        // Everything else has to match byte for byte.
        EXPECT_EQ(WithDateLineOf(written, golden), golden) << c.typed;
        // This has to stop the test on a mismatch, since back() on an empty list would be
        // undefined.
        ASSERT_EQ(boxes.seen().size(), c.answers.size()) << c.typed;
        const ModalAnswer::MessageBoxSeen& count = boxes.seen().back();
        EXPECT_EQ(count.text.toStdString(), "3 records were saved into \"" + c.written + "\"");
        EXPECT_EQ(count.icon, QMessageBox::Information);
        EXPECT_EQ(count.caption, QStringLiteral("Zentrik"));
    }
}

TEST_F(RecordCommandsTest, CancelledOrFailedSaveShowsNoCount)
{
    ModFolder mod;
    WriteExampleMod(mod);
    TempFolder target;
    Open(mod);

    {
        // An empty list of answers means that no box is expected. The scope ends these helpers
        // before the second half sets up its own.
        const MessageBoxSequence boxes({});
        const auto saveAs = std::make_unique<ModalAnswer::Expected<QFileDialog>>(
            "Save As dialog", [](QFileDialog* dialog) { dialog->reject(); });
        m_dialog.OnCommand(kIdSaveRecords);
        EXPECT_TRUE(boxes.seen().empty());
    }
    // The parent folder "missing" does not exist, so the file cannot be created and the save has
    // to fail.
    const std::string missing = target.PathOf("missing/Records.txt");
    const MessageBoxSequence boxes({QMessageBox::Ok});
    const auto saveAs = AnswerSaveAs(missing);
    m_dialog.OnCommand(kIdSaveRecords);

    // The single box is the error, which shows that no count follows a failed save.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), "Error : \"" + missing + "\" -> No such file or directory");
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
    // Saving must not have created the missing folder either.
    EXPECT_TRUE(fs::is_empty(target.path()));
}

// The files the Save As dialog offers under its chosen filter: the names it lists and does not grey out.
std::vector<std::string> OfferedFiles(const QFileDialog& dialog)
{
    std::vector<std::string> names;
    const auto* list = dialog.findChild<QAbstractItemView*>("listView");
    if (list == nullptr)
        return names;
    const QAbstractItemModel* model = list->model();
    // Rows are counted below the view's root index, which stands for the folder being shown; the
    // model also holds other parts of the file system.
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, list->rootIndex());
        if (model->flags(index) & Qt::ItemIsEnabled)
            names.push_back(index.data().toString().toStdString());
    }
    // Sorting makes the result independent of the order in which the view lists the files.
    std::sort(names.begin(), names.end());
    return names;
}

// "*.*" would hide the names without a dot, which the system the filter was written for shows.
TEST_F(RecordCommandsTest, AllFilesOffersEveryFileTextFilesOnlyTheTextFiles)
{
    ModFolder mod;
    Open(mod);
    TempFolder target;
    for (const char* name : {"notes", "a.txt", "b.cfg"}) std::ofstream(target.PathOf(name)) << name;
    const struct {
        const char* filter;
        int index;  // in the dialog's list of filters
        std::vector<std::string> offered;
    } cases[] = {
        {"All Files", 1, {"a.txt", "b.cfg", "notes"}},
        {"Text Files", 0, {"a.txt"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> offered;
        // The lambda refers to locals of the loop body. That works because `saveAs` and the modal
        // call both end within the same pass, before those locals do.
        const ModalAnswer::Expected<QFileDialog> saveAs("Save As dialog", [&](QFileDialog* dialog) {
            dialog->setDirectory(QString::fromStdString(target.path().string()));
            dialog->selectNameFilter(dialog->nameFilters().value(c.index));
            // The listing fills in the background.
            EXPECT_TRUE(QTest::qWaitFor([&] { return OfferedFiles(*dialog) == c.offered; })) << c.filter;
            // Read again after the wait, so that a wait that timed out still leaves the actual
            // names for the comparison below to print.
            offered = OfferedFiles(*dialog);
            dialog->reject();
        });
        m_dialog.OnCommand(kIdSaveRecords);
        EXPECT_EQ(offered, c.offered) << c.filter;
    }
}

TEST_F(RecordCommandsTest, CopyPutsTheSelectedRowsInColumnOrderOnTheClipboard)
{
    ModFolder mod;
    mod.Write("st1_ks_vq3.rec", RecordBlock(12345));
    mod.Write("st1_ks_cpm.rec", RecordBlock(10870));
    mod.Write("other_ks_vq3.rec", RecordBlock(5000));
    Open(mod);
    // Two clicks sort by time descending, so row 0 is 0:12.345, row 1 is 0:10.870 and row 2 is
    // 0:05.000.
    ClickHeader(kTimeColumn);
    ClickHeader(kTimeColumn);
    // The Time column dragged to the front changes nothing in the copied text.
    List().GetHeaderCtrl()->moveSection(kTimeColumn, 0);
    QClipboard* clipboard = QApplication::clipboard();
    // A known text on the clipboard makes it visible that Copy without a selection leaves the
    // clipboard alone and does not empty it.
    clipboard->setText("former contents");

    PressCtrl(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), "former contents");

    CtrlClickRow(0);
    CtrlClickRow(1);
    PressCtrl(Qt::Key_C);
    const QByteArray copied = clipboard->text().toLocal8Bit();
    // Each line has 48 characters plus the two of "\r\n", and two lines make 100. The count would
    // reveal a missing line ending or an extra terminator.
    EXPECT_EQ(copied.size(), 100);
    EXPECT_EQ(copied.toStdString(),
              "st1 -> vq3 -> Kestro -> None -> None -> 0:12.345\r\n"
              "st1 -> cpm -> Kestro -> None -> None -> 0:10.870\r\n");

    // Ctrl+click on the selected row 1 takes it out and the next click adds row 2, so rows 0 and 2
    // are copied. The gap shows that the selection need not be one block.
    CtrlClickRow(1);
    CtrlClickRow(2);
    PressCtrl(Qt::Key_C);
    EXPECT_EQ(clipboard->text().toStdString(),
              "st1 -> vq3 -> Kestro -> None -> None -> 0:12.345\r\n"
              "other -> vq3 -> Kestro -> None -> None -> 0:05.000\r\n");
}

TEST_F(RecordCommandsTest, DeleteRemovesTheFilesOfExactlyTheSelectedRows)
{
    ModFolder mod;
    mod.WriteMany(5, "m");
    Open(mod);
    // Sorting by name makes the row number equal to the number in the file name, so rows 1 and 3
    // are m1 and m3.
    ClickHeader(kMapNameColumn);
    ASSERT_EQ(MapNames(), (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4"}));

    CtrlClickRow(1);
    CtrlClickRow(3);
    const MessageBoxSequence boxes({QMessageBox::Ok});
    PressCtrl(Qt::Key_Delete);

    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, kDeleteQuestion);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(MapNames(), (std::vector<std::string>{"m0", "m2", "m4"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fs::exists(mod.Records() / ("m" + std::to_string(i) + "_ks_vq3.rec")), i != 1 && i != 3) << i;
}

TEST_F(RecordCommandsTest, AfterASortTheRowDeletesItsOwnFile)
{
    ModFolder mod;
    mod.WriteMany(5, "m");
    Open(mod);
    // Time descending puts m4 at the top, so the row position no longer matches the number in the
    // name. The row has to carry its file with it, or another record would be deleted.
    ClickHeader(kTimeColumn);
    ClickHeader(kTimeColumn);
    ASSERT_EQ(List().GetRowText(0, kMapNameColumn), "m4");

    CtrlClickRow(0);
    const MessageBoxSequence boxes({QMessageBox::Ok});
    m_dialog.OnCommand(kIdDelete);

    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_FALSE(fs::exists(mod.Records() / "m4_ks_vq3.rec"));
    EXPECT_EQ(std::distance(fs::directory_iterator(mod.Records()), fs::directory_iterator()), 4);
    // The rows that are left keep their descending order; the deletion does not sort the table
    // again.
    EXPECT_EQ(MapNames(), (std::vector<std::string>{"m3", "m2", "m1", "m0"}));
}

TEST_F(RecordCommandsTest, FailureAtTheSecondOfFourStopsThereWithOneError)
{
    ModFolder mod;
    mod.WriteMany(5, "m");
    Open(mod);
    ClickHeader(kMapNameColumn);
    // Rows 0 to 3 are m0 to m3, so m4 stays unselected and serves as a check on both the table and
    // the folder.
    for (int row = 0; row < 4; ++row) CtrlClickRow(row);
    // Gone behind the program's back: as root, permissions would not stop the deletion.
    fs::remove(mod.Records() / "m1_ks_vq3.rec");

    // The first Ok confirms the question and the second closes the error.
    const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok});
    PressCtrl(Qt::Key_Delete);

    ASSERT_EQ(boxes.seen().size(), 2u);
    const std::string path = mod.path() + "/system/records/m1_ks_vq3.rec";
    EXPECT_EQ(boxes.seen()[1].text.toStdString(), "Error : \"" + path + "\" -> No such file or directory");
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Critical);
    // Only m0 left the table before the error at m1. The rows m1, m2 and m3 moved up to 0, 1 and 2
    // and are still selected, so the user can see what was not deleted.
    EXPECT_EQ(MapNames(), (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(mod.Records() / "m0_ks_vq3.rec"));
    for (const char* kept : {"m2_ks_vq3.rec", "m3_ks_vq3.rec", "m4_ks_vq3.rec"})
        EXPECT_TRUE(fs::exists(mod.Records() / kept)) << kept;
}

TEST_F(RecordCommandsTest, NothingIsDeletedWithoutSelectionOrConfirmation)
{
    ModFolder mod;
    mod.WriteMany(3, "m");
    Open(mod);
    {
        // With nothing selected the question itself must not appear.
        const MessageBoxSequence boxes({});
        PressCtrl(Qt::Key_Delete);
        EXPECT_TRUE(boxes.seen().empty());
    }
    CtrlClickRow(1);
    const MessageBoxSequence boxes({QMessageBox::Cancel});
    PressCtrl(Qt::Key_Delete);

    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(List().GetRowCount(), 3);
    // Cancelling keeps the selection as well as the rows and the files.
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(std::distance(fs::directory_iterator(mod.Records()), fs::directory_iterator()), 3);
}

TEST_F(RecordCommandsTest, SelectAllThenDeleteAsksOnceAndEmptiesTheFolder)
{
    ModFolder mod;
    mod.WriteMany(6, "m");
    Open(mod);
    PressCtrl(Qt::Key_A);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const MessageBoxSequence boxes({QMessageBox::Ok});
    PressCtrl(Qt::Key_Delete);

    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(List().GetRowCount(), 0);
    EXPECT_TRUE(fs::is_empty(mod.Records()));
    // Select All on the emptied table has to cope with having no rows and leaves nothing selected.
    PressCtrl(Qt::Key_A);
    EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(RecordCommandsTest, RowPastTheLimitHasNoFileAndStopsTheDeletion)
{
    ModFolder mod;
    mod.WriteMany(1025, "m");
    {
        // The limit message appears while the window opens, so its answer has to be ready before
        // Open. The scope keeps this box out of the count for the deletion.
        const MessageBoxSequence limit({QMessageBox::Ok});
        Open(mod);
        ASSERT_EQ(limit.seen().size(), 1u);
    }
    ASSERT_EQ(List().GetRowCount(), 1025);
    // Read before deleting, because the row moves from 1024 to 1023 once the row above it is gone.
    const std::string lastMap = List().GetRowText(1024, kMapNameColumn);
    CtrlClickRow(1023);
    CtrlClickRow(1024);

    // Row 1023 has a file and is deleted after the first Ok. Row 1024 lies past the 1024 records
    // that have files behind them, so it brings up the error, closed by the second Ok.
    const MessageBoxSequence boxes({QMessageBox::Ok, QMessageBox::Ok});
    PressCtrl(Qt::Key_Delete);

    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[1].text.toStdString(), NoRecordFileText(lastMap));
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Critical);
    EXPECT_EQ(List().GetRowCount(), 1024);
    EXPECT_EQ(SelectedRows(), std::vector<int>{1023});
    EXPECT_EQ(List().GetRowText(1023, kMapNameColumn), lastMap);
    // One of the 1025 files is gone. The file of the last row is still there, since the table
    // could not lead to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(mod.Records()), fs::directory_iterator()), 1024);
}

}  // namespace
