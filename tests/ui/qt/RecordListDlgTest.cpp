// The main window driven as a user would: scans, Set Path, resizing and the context menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <map>

#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/ModFolder.h"
#include "support/qt/MessageBoxCounter.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "ui/KestroPathSetting.h"
#include "ui/qt/CRecordListDlg.h"
#include "ui/qt/CSetKSPath.h"

namespace {

using testing_support::MessageBoxCounter;
using testing_support::ModFolder;

// The tests here create their own windows and pass them in, so one test can open several in turn,
// or prepare a message box helper before the window exists.
class RecordListDlgTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProfile(); }

    void Open(CRecordListDlg& dialog, const std::string& folder)
    {
        // The scan belongs to showing the window, so the folder is set first. The window is not
        // made active, as these tests use clicks and commands and no shortcuts.
        dialog.m_strPath = folder;
        dialog.show();
        QApplication::processEvents();
    }

    // Takes the hidden Copy, Select All and Delete buttons along with the visible controls, so a
    // layout change that moved them would be noticed.
    std::map<int, QRect> Geometries(const CRecordListDlg& dialog)
    {
        std::map<int, QRect> geometries;
        for (int id :
             {kIdQuit, kIdSetPath, kIdRecordList, kIdSaveRecords, kIdCopy, kIdSelectAll, kIdPathText, kIdDelete})
            geometries[id] = dialog.Control(id)->geometry();
        return geometries;
    }

    // Sets the prompt's folder and confirms it, or cancels it when `folder` is null.
    [[nodiscard]] static std::unique_ptr<ModalAnswer::Expected<CSetKSPath>> AnswerSetPath(const std::string* folder)
    {
        // The lambda keeps the pointer and not a copy of the text, so the caller's string has to
        // live until the prompt has closed. A null pointer chooses the Cancel button.
        return std::make_unique<ModalAnswer::Expected<CSetKSPath>>("set-path dialog", [folder](CSetKSPath* prompt) {
            if (folder == nullptr) {
                qobject_cast<QPushButton*>(prompt->Control(kIdCancelButton))->click();
                return;
            }
            qobject_cast<QLineEdit*>(prompt->Control(kIdPathEdit))->setText(QString::fromLocal8Bit(*folder));
            qobject_cast<QPushButton*>(prompt->Control(kIdSet))->click();
        });
    }
};

TEST_F(RecordListDlgTest, RowLimitShowsTheMessageOnceAndKeepsTheLimitRow)
{
    struct Case {
        int files;
        int rows;
        int messages;
    };
    // With 1024 files everything fits and no message appears. File 1025 still gets a row but
    // brings up the message, and with 1030 files the table also ends at 1025 rows, with one
    // message and not one for each extra file.
    for (const Case& c : {Case{1024, 1024, 0}, Case{1025, 1025, 1}, Case{1030, 1025, 1}}) {
        ModFolder mod;
        mod.WriteMany(c.files, "m");
        // Created before the window, because the message appears while Open is still running.
        MessageBoxCounter boxes;
        CRecordListDlg dialog;
        Open(dialog, mod.path());
        EXPECT_EQ(dialog.m_listRecords.GetRowCount(), c.rows) << c.files;
        EXPECT_EQ(boxes.count(), c.messages) << c.files;
        if (c.messages > 0) {
            EXPECT_EQ(boxes.text(), QString::fromLatin1(kTooManyRecordsMessage));
            EXPECT_EQ(boxes.icon(), QMessageBox::Critical);
        }
        // Without a sort the rows are in scan order, so the last row's file number is its own
        // position: 1023 for 1024 rows and 1024 for 1025.
        EXPECT_EQ(dialog.m_listRecords.GetRowFileIndex(c.rows - 1), c.rows - 1);
    }
}

TEST_F(RecordListDlgTest, SetPathRescansAndEveryRowLeadsToItsOwnFile)
{
    ModFolder first;
    first.WriteMany(5, "first");
    ModFolder second;
    second.WriteMany(2, "second");
    CRecordListDlg dialog;
    Open(dialog, first.path());
    ASSERT_EQ(dialog.m_listRecords.GetRowCount(), 5);
    // Two sorts by time take the old rows out of scan order, so file numbers or an order left over
    // from the first folder would show up after the rescan.
    dialog.m_listRecords.OnColumnClick(5);
    dialog.m_listRecords.OnColumnClick(5);

    // Kept in a named variable because AnswerSetPath holds on to its address until the prompt is
    // answered.
    const std::string folder = second.path();
    const auto answer = AnswerSetPath(&folder);
    qobject_cast<QPushButton*>(dialog.Control(kIdSetPath))->click();

    ASSERT_EQ(dialog.m_listRecords.GetRowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        // Looks up the file number in the catalogue of the latest scan. The name has to match the
        // row's own map, so map "x" must lead to "x_ks_vq3.rec".
        const auto name = RecordCatalogue::FileNameOf(dialog.m_listRecords.GetRowFileIndex(row));
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, dialog.m_listRecords.GetRowText(row, 0) + "_ks_vq3.rec");
        // Searching backwards from position 0 can only match at the start, which makes this a test
        // for the prefix "second".
        EXPECT_EQ(dialog.m_listRecords.GetRowText(row, 0).rfind("second", 0), 0u);
    }
    // The new folder has to arrive in three places: the window's member, the stored profile and
    // the label.
    EXPECT_EQ(dialog.m_strPath, folder);
    EXPECT_EQ(Profile::GetString(kConfigSection, kKestroPathEntry), folder);
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(kIdPathText))->text().toStdString(), folder);
}

TEST_F(RecordListDlgTest, CancelledSetPathChangesNothing)
{
    ModFolder mod;
    mod.WriteMany(4, "m");
    CRecordListDlg dialog;
    Open(dialog, mod.path());
    // The files are removed after the scan, so a rescan on Cancel would leave 0 rows. Finding 4
    // shows that none took place.
    mod.ClearRecords();

    const auto answer = AnswerSetPath(nullptr);
    dialog.OnCommand(kIdSetPath);

    EXPECT_EQ(dialog.m_listRecords.GetRowCount(), 4);
    EXPECT_EQ(dialog.m_strPath, mod.path());
    // SetUp cleared the profile, so the entry can be there only if the cancelled prompt stored it.
    EXPECT_FALSE(testing_support::ProgramSettings().contains("Config/KestroPath"));
}

TEST_F(RecordListDlgTest, ResizingMovesTheRegisteredControlsByTheirShares)
{
    CRecordListDlg dialog;
    Open(dialog, "/nonexistent");
    const QSize start = dialog.size();
    const auto before = Geometries(dialog);

    dialog.resize(start + QSize(40, 30));
    QApplication::processEvents();
    const auto after = Geometries(dialog);

    // With 40 more in width and 30 in height, the table grows by both while its top left corner
    // stays. The path text moves down 30 and widens by 40, Quit moves right by 40, and Set Path
    // and Save Records move by both amounts.
    EXPECT_EQ(after.at(kIdRecordList), before.at(kIdRecordList).adjusted(0, 0, 40, 30));
    EXPECT_EQ(after.at(kIdPathText), before.at(kIdPathText).translated(0, 30).adjusted(0, 0, 40, 0));
    EXPECT_EQ(after.at(kIdQuit), before.at(kIdQuit).translated(40, 0));
    EXPECT_EQ(after.at(kIdSetPath), before.at(kIdSetPath).translated(40, 30));
    EXPECT_EQ(after.at(kIdSaveRecords), before.at(kIdSaveRecords).translated(40, 30));
    for (int hidden : {kIdCopy, kIdSelectAll, kIdDelete}) EXPECT_EQ(after.at(hidden), before.at(hidden)) << hidden;

    // Small uneven steps would add up rounding errors if positions were derived from the previous
    // layout. They end 147 wider and 109 higher than the start, and going back must restore the
    // exact geometry.
    for (const QSize step : {QSize(7, 3), QSize(13, 29), QSize(101, 1), QSize(3, 57), QSize(-17, -11)}) {
        dialog.resize(dialog.size() + step);
        QApplication::processEvents();
    }
    dialog.resize(start);
    QApplication::processEvents();
    EXPECT_EQ(Geometries(dialog), before);

    // The opening size is also the minimum, so a request for 60 by 40 less has no effect.
    dialog.resize(start - QSize(60, 40));
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), start);
}

TEST_F(RecordListDlgTest, ContextMenuGreysCopyAndDeleteWithoutSelection)
{
    ModFolder mod;
    mod.WriteMany(3, "m");
    CRecordListDlg dialog;
    Open(dialog, mod.path());

    // Right-clicks the table and reads which entries were enabled, by command number.
    auto rightClick = [&dialog] {
        std::map<int, bool> enabled;
        // The menu blocks inside sendEvent below, so the timer is started first and fires from the
        // menu's own event loop. `enabled` can be captured by reference because the menu closes
        // before this function returns.
        QTimer::singleShot(50, [&enabled, &dialog] {
            for (QAction* action : dialog.contextMenu().actions()) {
                // Separators and entries without a command number have no place in a map keyed by
                // number.
                if (!action->isSeparator() && action->data().isValid())
                    enabled[action->data().toInt()] = action->isEnabled();
            }
            // Without closing the popup, sendEvent would not return and the test would hang.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QWidget* viewport = dialog.m_listRecords.viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &event);
        return enabled;
    };

    const std::map<int, bool> none = rightClick();
    EXPECT_EQ(none,
              (std::map<int, bool>{
                  {kIdCopy, false}, {kIdDelete, false}, {kIdSelectAll, true}, {kIdQuit, true}, {kIdAbout, true}}));

    // The selection changes between two openings of the same window's menu, so the entries have to
    // be updated at each opening and not just once.
    dialog.m_listRecords.SetRowSelected(1, true);
    const std::map<int, bool> one = rightClick();
    EXPECT_EQ(one, (std::map<int, bool>{
                       {kIdCopy, true}, {kIdDelete, true}, {kIdSelectAll, true}, {kIdQuit, true}, {kIdAbout, true}}));
}

TEST_F(RecordListDlgTest, ClosingStoresTheColumnWidths)
{
    CRecordListDlg dialog;
    Open(dialog, "/nonexistent");
    // The width has to differ from the default and fit in one byte, as a single byte is compared
    // below.
    dialog.m_listRecords.GetHeaderCtrl()->resizeSection(2, 140);
    qobject_cast<QPushButton*>(dialog.Control(kIdQuit))->click();

    const auto record = Profile::GetBinary("ListCtrls", "1002");
    ASSERT_TRUE(record.has_value());
    // Four bytes come first, then four for each of the six columns: 4 + 6 * 4 = 28. Column 2
    // therefore starts at 4 + 2 * 4 = 12, and its low byte comes first.
    ASSERT_EQ(record->size(), 28u);
    EXPECT_EQ((*record)[4 + 2 * 4], 140);
}

}  // namespace
