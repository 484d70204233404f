// The records table on the system's list view, hosted in a window of the test's own: columns, rows and their data,
// clicks on the column titles, the sort by the shared comparison and lstrcmpA, and the width record in the registry.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "HostWindow.h"
#include "MessagePump.h"
#include "ProfileKeyReset.h"
#include "controls/ColumnWidthRecord.h"
#include "controls/win32/CSortableListCtrl.h"
#include "platform/Profile.h"
#include "support/ListSample.h"

namespace {

constexpr int kListId = 1002;
constexpr const char* kSpec = kListSpec;
// The widths that kSpec defines, by column index; they add up to 430 pixels.
const std::vector<int> kSpecWidths = {100, 50, 100, 70, 50, 60};

// Each test starts with a fresh host window, a list view as its child 1002, and an object attached
// to it that has its columns but no rows. Tests act through the object or send messages to the
// windows, then compare the object's answers with the control's own state and with what the host
// recorded.
class SortableList : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_list = std::make_unique<CSortableListCtrl>();
        ASSERT_TRUE(m_list->SubclassDlgItem(kListId, m_host.Hwnd()));
        ASSERT_TRUE(m_list->CreateColumns(kSpec));
    }

    // Returns nothing, because the ASSERT macros need a void function. A failed one ends this
    // function alone, and the calling test goes on.
    void Add(const std::vector<std::string>& texts, int fileIndex)
    {
        const int row = m_list->AddRow(texts);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(m_list->SetRowFileIndex(row, fileIndex));
    }

    void AddSample()
    {
        for (const ListRowData& row : SampleRows()) Add(row.texts, row.fileIndex);
    }

    std::vector<std::string> Column(int column) const { return ColumnTexts(*m_list, column); }

    // The `::` reaches the free function; without it the name would find this member, which takes
    // no argument.
    std::vector<int> FileIndices() const { return ::FileIndices(*m_list); }

    HWND Header() const { return ListView_GetHeader(m_list->GetSafeHwnd()); }

    // What a user's click on a column title sends the header: the button pressed and let go over the title.
    void ClickTitle(int column)
    {
        // The middle of the title keeps the press away from the dividers, where it would start a
        // resize. SendMessageA returns once the message is handled, so a test can check the sort
        // and the recorded click at once, without pumping messages.
        RECT item{};
        ASSERT_TRUE(Header_GetItemRect(Header(), column, &item));
        const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageA(Header(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(Header(), WM_LBUTTONUP, 0, point);
    }

    // What a user's drag of a column title sends: pressed on it, moved to `x`, let go there.
    void DragTitle(int column, int x)
    {
        RECT item{};
        ASSERT_TRUE(Header_GetItemRect(Header(), column, &item));
        const int y = (item.top + item.bottom) / 2;
        SendMessageA(Header(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((item.left + item.right) / 2, y));
        // The drag goes left in steps of 10 pixels with the button held. Column 5 at its defined
        // place spans 370 to 430, so for x = 2 the moves are 400, 390 and so on to 10, then the
        // last one to 2. With x at or right of the middle the loop is skipped and a single move is
        // sent.
        for (int step = (item.left + item.right) / 2; step > x; step -= 10)
            SendMessageA(Header(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(step, y));
        SendMessageA(Header(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(Header(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    std::vector<int> ColumnWidths() const
    {
        // Ordered by column index, not by place on the screen, so dragging a column does not
        // change its position here.
        std::vector<int> widths;
        for (int column = 0; column < m_list->GetColumnCount(); ++column)
            widths.push_back(ListView_GetColumnWidth(m_list->GetSafeHwnd(), column));
        return widths;
    }

    // The order of these members matters. The registry profile is cleared before anything can read
    // it, and m_hList needs a finished m_host. Destruction runs backwards: the list object goes
    // while its window still exists, then the window, and the profile is cleared last, after
    // anything the others may have written.
    ProfileKeyReset m_profile;
    HostWindow m_host;
    HWND m_hList = m_host.CreateList(kListId);
    std::unique_ptr<CSortableListCtrl> m_list;
};

TEST_F(SortableList, AttachesOnlyToAListViewAndOnlyOnce)
{
    CSortableListCtrl other;
    // A refused attachment has to leave both sides as they were: `other` can try again after the
    // first refusal, and m_list keeps its window and header after the third.
    EXPECT_FALSE(other.SubclassWindow(m_host.Hwnd())) << "not a list view";
    EXPECT_FALSE(other.SubclassDlgItem(4711, m_host.Hwnd())) << "no such control";
    EXPECT_FALSE(m_list->SubclassWindow(m_hList)) << "attached already";
    EXPECT_EQ(m_list->GetSafeHwnd(), m_hList);
    EXPECT_EQ(m_list->GetHeaderCtrl().GetSafeHwnd(), Header());
    EXPECT_EQ(ListView_GetExtendedListViewStyle(m_hList),
              static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP))
        << "full-row selection and column dragging, and nothing else";
}

TEST_F(SortableList, ColumnsComeFromTheColumnDefinitions)
{
    ASSERT_EQ(m_list->GetColumnCount(), 6);
    EXPECT_EQ(Header_GetItemCount(Header()), 6);
    const char* titles[] = {"Map Name", " Physics", " Game Type", " Mode", " Route", " Time"};
    for (int column = 0; column < 6; ++column) {
        // The control copies the title into this buffer, so it is fresh for each column and its
        // size is passed along. The blanks that begin all titles but the first belong to the texts
        // and must come back too.
        char title[64] = {};
        LVCOLUMNA item{};
        item.mask = LVCF_TEXT | LVCF_FMT;
        item.pszText = title;
        item.cchTextMax = sizeof title;
        ASSERT_TRUE(ListView_GetColumn(m_hList, column, &item));
        EXPECT_STREQ(title, titles[column]);
        EXPECT_EQ(item.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    }
    EXPECT_EQ(ColumnWidths(), kSpecWidths);
}

TEST_F(SortableList, OutlandishWidthsAreClampedAndAListNotAttachedMakesNoColumn)
{
    HWND other = m_host.CreateList(1010);
    CSortableListCtrl list;
    ASSERT_TRUE(list.SubclassWindow(other));
    // The width -40 becomes 0 and 99999 becomes kMaxColumnWidth; neither makes the call fail.
    EXPECT_TRUE(list.CreateColumns("A,-40;B,99999;"));
    EXPECT_EQ(ListView_GetColumnWidth(other, 0), 0);
    EXPECT_EQ(ListView_GetColumnWidth(other, 1), kMaxColumnWidth);

    // Without a window the calls answer with their failure values, false, 0 and -1.
    CSortableListCtrl unattached;
    EXPECT_FALSE(unattached.CreateColumns(kSpec));
    EXPECT_EQ(unattached.GetColumnCount(), 0);
    EXPECT_EQ(unattached.AddRow({"x"}), -1);
}

TEST_F(SortableList, RowsAreAppendedWithTheirTextsAndAPrivateCopy)
{
    AddSample();
    EXPECT_EQ(m_list->GetRowCount(), 5);
    EXPECT_EQ(m_list->GetRowText(2, 5), "10:00.000");
    // The sample fills rows 0 to 4 and columns 0 to 5, so these three cells lie outside the table
    // and read as empty.
    EXPECT_EQ(m_list->GetRowText(9, 0), "");
    EXPECT_EQ(m_list->GetRowText(0, 6), "");
    EXPECT_EQ(m_list->GetRowText(-1, 0), "");
    EXPECT_EQ(m_list->AddRow({"short"}), 5);
    EXPECT_EQ(m_list->GetRowText(5, 5), "");
    // Seven texts for six columns: the last one is dropped, both from the shown cells and from the
    // row's data checked below.
    EXPECT_EQ(m_list->AddRow({"a", "b", "c", "d", "e", "f", "extra"}), 6);
    EXPECT_EQ(m_list->GetRowText(6, 5), "f");

    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = 6;
    ASSERT_TRUE(ListView_GetItem(m_hList, &item));
    const auto* data = reinterpret_cast<const ListRowData*>(item.lParam);
    ASSERT_NE(data, nullptr) << "each item's data is its ListRowData";
    // The file index is 0 because AddRow was given none. The parentheses keep the macro from
    // splitting the braces at their commas.
    EXPECT_EQ(*data, (ListRowData{{"a", "b", "c", "d", "e", "f"}, 0}));
}

TEST_F(SortableList, LongAndUpperHalfTextsReadBackWhole)
{
    const std::string longName(700, 'x');
    // The bytes E4, E9 and A9 lie above 0x7F. A hex escape takes in every hex digit after it, so
    // the letters that follow here must not be among a to f.
    const std::string upper = "K\xE4rnt\xE9n \xA9";
    Add({longName, upper}, 0);
    EXPECT_EQ(m_list->GetRowText(0, 0), longName);
    EXPECT_EQ(m_list->GetRowText(0, 1), upper);
}

TEST_F(SortableList, AppendedRowsCarryTheirFileIndices)
{
    AddSample();
    // One row is shorter and one longer than the six columns. They become rows 5 and 6, the
    // missing texts read as empty and the seventh is dropped.
    m_list->AppendRows({{{"dm6", "vq3"}, 40}, {{"a", "b", "c", "d", "e", "f", "g"}, 41}});
    EXPECT_EQ(m_list->GetRowCount(), 7);
    EXPECT_EQ(FileIndices(), (std::vector<int>{0, 1, 2, 3, 4, 40, 41}));
    EXPECT_EQ(m_list->GetRowText(5, 0), "dm6");
    EXPECT_EQ(m_list->GetRowText(5, 2), "");
    EXPECT_EQ(m_list->GetRowText(6, 5), "f");
}

TEST_F(SortableList, FileIndexOfAMissingRowIsRefused)
{
    AddSample();
    // Row 5 is one past the last of the five. The refusal must not touch another row, nor be
    // remembered for the row that is added there later.
    EXPECT_FALSE(m_list->SetRowFileIndex(5, 9));
    EXPECT_FALSE(m_list->SetRowFileIndex(-1, 9));
    EXPECT_EQ(FileIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m_list->GetRowFileIndex(5), -1);
    EXPECT_EQ(m_list->AddRow({"new"}), 5);
    EXPECT_EQ(m_list->GetRowFileIndex(5), 0) << "a new row's file index is 0";
}

TEST_F(SortableList, ClicksSortAscendingThenDescendingAndAnotherColumnAscending)
{
    AddSample();
    ClickTitle(3);
    EXPECT_EQ(m_host.m_columnClicks, std::vector<int>{3}) << "the parent is told as ever";
    EXPECT_EQ(m_list->GetSortColumn(), 3);
    EXPECT_TRUE(m_list->IsAscending());
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Kestro", "Kestro", "None", "None", "Race"}));

    // Changing the column starts ascending again; only a repeated click on the same column turns
    // the direction round.
    ClickTitle(2);
    EXPECT_EQ(m_list->GetSortColumn(), 2);
    EXPECT_TRUE(m_list->IsAscending());
    EXPECT_EQ(Column(2),
              (std::vector<std::string>{"Kestro Run", "Kestro Run", "Pennantrun", "Stuntplay", "Stuntplay"}));

    ClickTitle(2);
    EXPECT_FALSE(m_list->IsAscending());
    EXPECT_EQ(Column(2),
              (std::vector<std::string>{"Stuntplay", "Stuntplay", "Pennantrun", "Kestro Run", "Kestro Run"}));

    ClickTitle(2);
    EXPECT_TRUE(m_list->IsAscending()) << "the third click on one column sorts ascending again";
    EXPECT_EQ(Column(2).front(), "Kestro Run");
}

// The three kinds of the shared comparison, and texts by lstrcmpA: case decides only between otherwise equal texts.
TEST_F(SortableList, EachKindSortsByItsOwnRule)
{
    AddSample();
    ClickTitle(0);
    // By bytes "Bug_9" would come first, as 'B' is 0x42 and 'a' is 0x61.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"arena_3", "Bug_9", "q3dm17", "st1", "ztn3"}))
        << "lstrcmpA, not the bytes' order";
    ClickTitle(5);
    // "10:00.000" stands before "9:59.999" because '1' is less than '9', although it is the longer
    // time.
    EXPECT_EQ(Column(5), (std::vector<std::string>{"0:59.999", "1:02.300", "10:00.000", "9:59.999", "CRC error"}))
        << "times as texts, character by character";
    m_list->DeleteAllRows();
    // As texts these would sort 10, 100, 9; as numbers they sort 9, 10, 100. The two date rows
    // leave this column empty and come before them.
    Add({"", "", "", "", "10"}, 0);
    Add({"", "", "", "", "9"}, 1);
    Add({"", "", "", "", "100"}, 2);
    Add({"05/03/2004", "", "", "", ""}, 3);
    Add({"28/02/2004", "", "", "", ""}, 4);
    m_list->SortByColumn(4, true);
    EXPECT_EQ(Column(4), (std::vector<std::string>{"", "", "9", "10", "100"})) << "digit-only texts as numbers";
    // 5 March is later than 28 February, so it leads when descending. Compared as texts,
    // "28/02/2004" would lead instead. The empty texts come last.
    m_list->SortByColumn(0, false);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"05/03/2004", "28/02/2004", "", "", ""}))
        << "dates by year, month, day, descending";
}

TEST_F(SortableList, HeaderMarksTheSortColumn)
{
    AddSample();
    // A reference to the list's own header object, so each click below shows in it without
    // fetching it again.
    const CArrowHeaderCtrl& header = m_list->GetHeaderCtrl();
    EXPECT_EQ(header.GetSortColumn(), -1);
    for (int column = 0; column < 6; ++column) EXPECT_FALSE(header.IsOwnerDrawn(column)) << column;
    ClickTitle(1);
    ClickTitle(1);
    EXPECT_EQ(header.GetSortColumn(), 1);
    EXPECT_FALSE(header.IsAscending());
    ClickTitle(3);
    EXPECT_EQ(header.GetSortColumn(), 3);
    EXPECT_TRUE(header.IsAscending());
    EXPECT_TRUE(header.IsOwnerDrawn(1)) << "a column once sorted stays owner-drawn";
    EXPECT_TRUE(header.IsOwnerDrawn(3));
    EXPECT_FALSE(header.IsOwnerDrawn(0));
}

TEST_F(SortableList, EveryRowKeepsItsFileIndexAndSelectionThroughSorts)
{
    AddSample();
    // Taken before any sort, when a name's position equals its file index, 0 to 4. The names
    // differ from each other, so a name found later leads back to the index its row must still
    // have.
    const std::vector<std::string> names = Column(0);
    m_list->SetRowSelected(0, true);  // q3dm17
    m_list->SetRowSelected(3, true);  // Bug_9
    // The two clicks on column 0 sort both ways; after that each click changes the column and
    // sorts ascending.
    for (int column : {0, 0, 1, 4, 5, 3, 5}) {
        ClickTitle(column);
        for (int row = 0; row < m_list->GetRowCount(); ++row) {
            const auto added = std::find(names.begin(), names.end(), m_list->GetRowText(row, 0)) - names.begin();
            EXPECT_EQ(m_list->GetRowFileIndex(row), added) << "column " << column << " row " << row;
        }
    }
    // The order is now arena_3, Bug_9, q3dm17, st1, ztn3. The selection is read from the top down,
    // so Bug_9 comes out before q3dm17, although it was selected second.
    m_list->SortByColumn(0, true);
    std::vector<std::string> selected;
    for (int row = m_list->GetNextSelectedRow(-1); row != -1; row = m_list->GetNextSelectedRow(row))
        selected.push_back(m_list->GetRowText(row, 0));
    EXPECT_EQ(selected, (std::vector<std::string>{"Bug_9", "q3dm17"}));
}

// A column that mixes digit-only texts with others has no consistent order; the sort still ends with every row once.
TEST_F(SortableList, InconsistentColumnOf1025RowsKeepsEveryRowOnce)
{
    std::vector<ListRowData> rows;
    for (int i = 0; i < 1025; ++i)
        rows.push_back({{i % 3 == 0 ? "None" : std::to_string(i * 7919 % 1000), "", "", "", "", ""}, i});
    m_list->AppendRows(std::move(rows));
    for (bool ascending : {true, false}) {
        m_list->SortByColumn(0, ascending);
        std::vector<int> indices = FileIndices();
        // The resulting order is not checked, as the column has no right one. Sorted by value, the
        // file indices must be exactly 0 to 1024, which shows that no row was lost or doubled.
        std::sort(indices.begin(), indices.end());
        std::vector<int> expected(1025);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(indices, expected);
    }
}

TEST_F(SortableList, ColumnOutsideTheTableDoesNotSort)
{
    AddSample();
    // Columns run from 0 to 5, so both calls fall just outside. Neither the rows nor the
    // remembered sort column may change.
    m_list->SortByColumn(6, true);
    m_list->SortByColumn(-1, false);
    EXPECT_EQ(m_list->GetSortColumn(), -1);
    EXPECT_EQ(FileIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SortableList, DraggedColumnKeepsItsIndexForSortingAndWidths)
{
    AddSample();
    DragTitle(5, 2);
    // The array lists column indices from left to right, so order[0] is the leftmost column shown.
    std::array<int, 6> order{};
    ASSERT_TRUE(ListView_GetColumnOrderArray(m_hList, 6, order.data()));
    ASSERT_EQ(order[0], 5) << "the drag put the Time column first";
    EXPECT_EQ(m_list->GetSortColumn(), -1) << "a drag is no click";

    // The title is looked up by index, so the click lands on column 5 at its new place on the
    // left.
    ClickTitle(5);
    EXPECT_EQ(m_list->GetSortColumn(), 5);
    EXPECT_EQ(Column(5).front(), "0:59.999");

    // The new width belongs to index 5 and must be stored last in the record, although the column
    // is shown first.
    ListView_SetColumnWidth(m_hList, 5, 77);
    m_list->SaveColumnWidths();
    EXPECT_EQ(Profile::GetBinary("ListCtrls", "1002"), EncodeColumnWidths({100, 50, 100, 70, 50, 77}))
        << "widths by column index, wherever the columns were dragged";
}

TEST_F(SortableList, SelectionReadsAndChanges)
{
    AddSample();
    EXPECT_EQ(m_list->GetNextSelectedRow(-1), -1);
    m_list->SetRowSelected(1, true);
    m_list->SetRowSelected(4, true);
    // There is no row 7, so this selects nothing; the search after row 4 finds no further row.
    m_list->SetRowSelected(7, true);
    EXPECT_EQ(m_list->GetNextSelectedRow(-1), 1);
    // A start below -1 searches from the top, just as -1 does.
    EXPECT_EQ(m_list->GetNextSelectedRow(-5), 1);
    EXPECT_EQ(m_list->GetNextSelectedRow(1), 4);
    EXPECT_EQ(m_list->GetNextSelectedRow(4), -1);
    m_list->SetRowSelected(1, false);
    EXPECT_EQ(m_list->GetNextSelectedRow(-1), 4);
}

TEST_F(SortableList, DeletingRowsMovesLaterRowsUpAndFreesTheirData)
{
    AddSample();
    m_list->SortByColumn(0, true);
    // Row 2 moves up to row 1 once row 1 is deleted, and must bring its file index along. Four
    // rows remain, so row 4 is then out of range.
    const int fileOfSecond = m_list->GetRowFileIndex(2);
    EXPECT_TRUE(m_list->DeleteRow(1));
    EXPECT_EQ(m_list->GetRowCount(), 4);
    EXPECT_EQ(m_list->GetRowFileIndex(1), fileOfSecond);
    EXPECT_FALSE(m_list->DeleteRow(4));
    EXPECT_FALSE(m_list->DeleteRow(-1));

    m_list->DeleteAllRows();
    EXPECT_EQ(m_list->GetRowCount(), 0);
    // The comparison is with as many zeros as there are entries: it is about the value of each
    // recorded item data, not about their number.
    EXPECT_EQ(m_host.m_deletedItemData, std::vector<LPARAM>(m_host.m_deletedItemData.size(), 0))
        << "every row's data was freed, and its item data cleared, before the row went";
    EXPECT_EQ(m_list->AddRow({"again"}), 0) << "rows are appended whatever the last sort";
    EXPECT_EQ(m_list->GetSortColumn(), 0) << "the sort state survives a rescan";
}

TEST_F(SortableList, FreedRowDataLeavesTheRowAndIsFreedOnce)
{
    AddSample();
    // The second call finds the data gone already and the third finds no such row; both must do
    // nothing.
    m_list->FreeRowData(2);
    m_list->FreeRowData(2);
    m_list->FreeRowData(9);
    EXPECT_EQ(m_list->GetRowCount(), 5);
    EXPECT_EQ(m_list->GetRowFileIndex(2), -1);
    EXPECT_FALSE(m_list->SetRowFileIndex(2, 7));
    EXPECT_EQ(m_list->GetRowText(2, 0), "st1") << "the shown texts are the control's own copies";
    m_list->SortByColumn(0, true);
    EXPECT_EQ(m_list->GetRowCount(), 5);
    // The control still shows "st1", but the comparison takes the row's texts from its data. With
    // none there they count as empty, and empty texts come first when ascending.
    EXPECT_EQ(Column(0).front(), "st1") << "a row without data sorts as empty texts";
}

TEST_F(SortableList, DestroyedWindowHasFreedEveryRowsData)
{
    AddSample();
    // The list view is a child of the host and is destroyed with it, while the object lives on. It
    // must drop its handle then, as m_hList no longer names a window.
    m_host.Destroy();
    EXPECT_EQ(m_list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_list->GetRowCount(), 0);
    EXPECT_EQ(m_host.m_deletedItemData, std::vector<LPARAM>(m_host.m_deletedItemData.size(), 0));
}

TEST_F(SortableList, ObjectGoneBeforeItsWindowLeavesAPlainListView)
{
    AddSample();
    // The object goes first here, with the window still open. Item data left pointing to freed
    // rows would dangle, so every item must hold 0 afterwards.
    m_list.reset();
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    for (item.iItem = 0; item.iItem < 5; ++item.iItem) {
        ASSERT_TRUE(ListView_GetItem(m_hList, &item));
        EXPECT_EQ(item.lParam, 0) << "row " << item.iItem;
    }
    RECT title{};
    // ClickTitle cannot be used here: it finds the header through m_list, which is null now. The
    // click goes straight to the header, 5 pixels into the first title.
    ASSERT_TRUE(Header_GetItemRect(ListView_GetHeader(m_hList), 0, &title));
    SendMessageA(ListView_GetHeader(m_hList), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(title.left + 5, 5));
    SendMessageA(ListView_GetHeader(m_hList), WM_LBUTTONUP, 0, MAKELPARAM(title.left + 5, 5));
    EXPECT_EQ(m_host.m_columnClicks, std::vector<int>{0}) << "the list still works, without the object";
}

// The width record: "ListCtrls", the control number, 4 + 4n bytes.
class SortableListWidths : public SortableList {};

TEST_F(SortableListWidths, NoRecordLeavesTheDefinedWidths)
{
    // The fixture has just cleared the profile, so there is nothing to restore and the call must
    // leave the columns alone.
    m_list->RestoreColumnWidths();
    EXPECT_EQ(ColumnWidths(), kSpecWidths);
}

TEST_F(SortableListWidths, StoredRecordIsAppliedWhateverFollowsIt)
{
    struct Case {
        const char* name;
        ByteRecord record;
        std::vector<int> widths;
    };
    ByteRecord withExtra = EncodeColumnWidths({120, 40, 90, 80, 45, 65});
    // The record for six widths has 4 + 4 * 6 = 28 bytes. These three make it 31, and the bytes
    // past the widths have to be ignored.
    withExtra.insert(withExtra.end(), {9, 9, 9});
    const Case cases[] = {
        {"six widths", EncodeColumnWidths({120, 40, 90, 80, 45, 65}), {120, 40, 90, 80, 45, 65}},
        {"extra bytes behind", withExtra, {120, 40, 90, 80, 45, 65}},
        {"another count", EncodeColumnWidths({120, 40, 90}), kSpecWidths},
        {"empty", {}, kSpecWidths},
        {"all zero", EncodeColumnWidths({0, 0, 0, 0, 0, 0}), kSpecWidths},
    };
    for (const Case& c : cases) {
        // Each case starts from the defined widths. A refused record must leave exactly these, and
        // without the reset the widths of the case before would still be there.
        for (int column = 0; column < 6; ++column)
            ListView_SetColumnWidth(m_hList, column, kSpecWidths[static_cast<std::size_t>(column)]);
        Profile::WriteBinary("ListCtrls", "1002", c.record);
        m_list->RestoreColumnWidths();
        EXPECT_EQ(ColumnWidths(), c.widths) << c.name;
    }
}

TEST_F(SortableListWidths, ClosingWritesTheCurrentWidthsAndTheNextRunRestoresThem)
{
    ListView_SetColumnWidth(m_hList, 1, 66);
    m_list->SaveColumnWidths();
    const std::optional<ByteRecord> record = Profile::GetBinary("ListCtrls", "1002");
    // Stops the test when there is no record, since the lines below dereference it.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size(), 28u);
    EXPECT_EQ(*record, EncodeColumnWidths({100, 66, 100, 70, 50, 60}));

    // The second window stands for a later run: its list has the same control number and so finds
    // the same record. `list` is declared after its window and goes before it.
    HostWindow nextRun;
    CSortableListCtrl list;
    ASSERT_TRUE(list.SubclassWindow(nextRun.CreateList(kListId)));
    list.CreateColumns(kSpec);
    list.RestoreColumnWidths();
    EXPECT_EQ(ListView_GetColumnWidth(list.GetSafeHwnd(), 1), 66);
}

TEST_F(SortableListWidths, RecordIsNamedAfterTheControlNumber)
{
    HWND other = m_host.CreateList(1003);
    CSortableListCtrl list;
    ASSERT_TRUE(list.SubclassWindow(other));
    // This list has two columns, so its record holds two widths, unlike the fixture's six.
    list.CreateColumns("A,10;B,20;");
    list.SaveColumnWidths();
    EXPECT_EQ(Profile::GetBinary("ListCtrls", "1003"), EncodeColumnWidths({10, 20}));
    // The fixture's own list 1002 has not saved anything, so a record under its number could only
    // come from the wrong name.
    EXPECT_FALSE(Profile::GetBinary("ListCtrls", "1002"));
}

}  // namespace
