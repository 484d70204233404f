/*
 * Checks the rows, sorting, selection and stored column widths of CSortableListCtrl through its
 * methods and through mouse clicks on the header. The fixture makes a new list for each test,
 * creates its columns and shows it before any click is sent. A row's file index travels with it,
 * so it tells after a sort which row was added where. A second fixture builds on the first and
 * passes width records through the profile, from a list or written directly, to newly made lists
 * that restore them.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>

#include "controls/ColumnWidthRecord.h"
#include "controls/qt/CSortableListCtrl.h"
#include "platform/Profile.h"
#include "support/ListSample.h"

namespace {

constexpr const char* kSpec = kListSpec;
// The widths kSpec defines, by column index. They are also what a list must still have after it
// refuses a stored record.
const std::vector<int> kSpecWidths = {100, 50, 100, 70, 50, 60};

// A list of six columns whose rows each carry the file index they were added with.
class SortableList : public ::testing::Test {
protected:
    // The list is made in the constructor, before SetUp runs, so that a derived fixture can choose
    // the control number.
    explicit SortableList(int controlId = 1002) : m_list(std::make_unique<CSortableListCtrl>(controlId)) {}

    void SetUp() override
    {
        m_list->CreateColumns(kSpec);
        m_list->resize(600, 300);
        m_list->show();
        // A click needs a window that is shown and laid out. If this fails, the body of the test
        // does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list.get()));
    }

    void Add(const std::vector<std::string>& texts, int fileIndex)
    {
        // The file index goes to the row number AddRow returned, so Add also works on a list that
        // already has rows.
        const int row = m_list->AddRow(texts);
        ASSERT_TRUE(m_list->SetRowFileIndex(row, fileIndex));
    }

    void AddSample()
    {
        for (const ListRowData& row : SampleRows()) Add(row.texts, row.fileIndex);
    }

    std::vector<std::string> Column(int column) const { return ColumnTexts(*m_list, column); }

    // The :: is needed: the member hides the free function of the same name, and without it the
    // call would not compile.
    std::vector<int> FileIndices() const { return ::FileIndices(*m_list); }

    // Takes the column's own index, not its place on screen, so it still hits the right title
    // after the column was dragged. The middle of the section keeps the click away from the edges,
    // where a press would start a resize.
    void ClickTitle(int column)
    {
        CArrowHeaderCtrl* header = m_list->GetHeaderCtrl();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    std::unique_ptr<CSortableListCtrl> m_list;
};

TEST_F(SortableList, ColumnsComeFromTheColumnDefinitions)
{
    ASSERT_EQ(m_list->GetColumnCount(), 6);
    const QAbstractItemModel* model = m_list->model();
    ASSERT_EQ(model->columnCount(), 6);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Map Name"));
    // The leading space is part of the title and must not be trimmed.
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Game Type"));
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(m_list->GetHeaderCtrl()->sectionSize(column), kSpecWidths[static_cast<std::size_t>(column)]);
}

TEST_F(SortableList, RowsAreAppendedWithTheirTexts)
{
    AddSample();
    EXPECT_EQ(m_list->GetRowCount(), 5);
    EXPECT_EQ(m_list->GetRowText(2, 5), "10:00.000");
    EXPECT_EQ(m_list->model()->index(2, 0).data().toString(), QStringLiteral("st1"));
    // A row or column outside the table reads as an empty text. The rows here are 0 to 4 and the
    // columns 0 to 5.
    EXPECT_EQ(m_list->GetRowText(9, 0), "");
    EXPECT_EQ(m_list->GetRowText(0, 6), "");
    EXPECT_EQ(m_list->GetRowText(-1, 0), "");
    // A row may bring too few texts, and the columns left over then read as empty. With seven
    // texts for six columns, the row is still added and column 5 holds the sixth.
    EXPECT_EQ(m_list->AddRow({"short"}), 5);
    EXPECT_EQ(m_list->GetRowText(5, 5), "");
    EXPECT_EQ(m_list->AddRow({"a", "b", "c", "d", "e", "f", "extra"}), 6);
    EXPECT_EQ(m_list->GetRowText(6, 5), "f");
}

TEST_F(SortableList, FileIndexOfAMissingRowIsRefused)
{
    AddSample();
    EXPECT_FALSE(m_list->SetRowFileIndex(5, 9));
    EXPECT_FALSE(m_list->SetRowFileIndex(-1, 9));
    EXPECT_EQ(FileIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    // -1 stands for a row that doesn't exist, while a new row starts with 0, which is also a valid
    // file index.
    EXPECT_EQ(m_list->GetRowFileIndex(5), -1);
    EXPECT_EQ(m_list->AddRow({"new"}), 5);
    EXPECT_EQ(m_list->GetRowFileIndex(5), 0) << "a new row's file index is 0";
}

TEST_F(SortableList, ClicksSortAscendingThenDescendingAndAnotherColumnAscending)
{
    AddSample();
    ClickTitle(3);
    EXPECT_EQ(m_list->GetSortColumn(), 3);
    EXPECT_TRUE(m_list->IsAscending());
    EXPECT_EQ(FileIndices(), (std::vector<int>{3, 4, 0, 1, 2}));

    // A new sort column starts ascending, and only a further click on the same column turns the
    // direction.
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

// In a text column times sort character by character, not by duration.
TEST_F(SortableList, TimesSortAsTexts)
{
    AddSample();
    ClickTitle(5);
    const std::vector<std::string> times = Column(5);
    // Gives the place of a text in the sorted column. A text that is not there gets the place
    // behind the last row.
    auto position = [&times](const char* text) { return std::find(times.begin(), times.end(), text) - times.begin(); };
    EXPECT_LT(position("0:59.999"), position("1:02.300"));
    // '1' comes before '9', so ten minutes sort ahead of a time just under ten.
    EXPECT_LT(position("10:00.000"), position("9:59.999"));
    EXPECT_LT(position("1:02.300"), position("CRC error"));
}

TEST_F(SortableList, HeaderMarksTheSortColumn)
{
    AddSample();
    const CArrowHeaderCtrl* header = m_list->GetHeaderCtrl();
    EXPECT_EQ(header->GetSortColumn(), -1);
    EXPECT_FALSE(header->IsOwnerDrawn(0));
    ClickTitle(1);
    // The second click leaves column 1 descending, so the ascending arrow on column 3 below can't
    // be a direction carried over.
    ClickTitle(1);
    EXPECT_EQ(header->GetSortColumn(), 1);
    EXPECT_FALSE(header->IsAscending());
    ClickTitle(3);
    EXPECT_EQ(header->GetSortColumn(), 3);
    EXPECT_TRUE(header->IsAscending());
    EXPECT_TRUE(header->IsOwnerDrawn(1)) << "a column once sorted stays owner-drawn";
    EXPECT_TRUE(header->IsOwnerDrawn(3));
    EXPECT_FALSE(header->IsOwnerDrawn(0));
}

TEST_F(SortableList, EveryRowKeepsItsFileIndexThroughSorts)
{
    AddSample();
    const std::vector<std::string> names = Column(0);
    // The repeated 0 covers both directions of one column, while the second 5 follows a 3 and so
    // starts ascending again.
    for (int column : {0, 0, 1, 4, 5, 3, 5}) {
        m_list->OnColumnClick(column);
        for (int row = 0; row < m_list->GetRowCount(); ++row) {
            // The names were read in the added order, where the place of a name equals its file
            // index. This needs names that differ from one another, as find stops at the first
            // match.
            const auto added = std::find(names.begin(), names.end(), m_list->GetRowText(row, 0)) - names.begin();
            EXPECT_EQ(m_list->GetRowFileIndex(row), added) << "column " << column << " row " << row;
        }
    }
    std::vector<std::string> collated = names;
    const QCollator collator;
    std::stable_sort(collated.begin(), collated.end(), [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    });
    m_list->SortByColumn(0, true);
    EXPECT_EQ(Column(0), collated) << "texts sort by the locale's collation";
}

TEST_F(SortableList, ColumnOutsideTheTableDoesNotSort)
{
    AddSample();
    // The columns are 0 to 5, so 6 is the first index outside. A refused sort must change neither
    // the state nor the rows.
    m_list->SortByColumn(6, true);
    m_list->SortByColumn(-1, false);
    EXPECT_EQ(m_list->GetSortColumn(), -1);
    EXPECT_EQ(FileIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SortableList, DraggedColumnKeepsItsIndexForSorting)
{
    AddSample();
    CArrowHeaderCtrl* header = m_list->GetHeaderCtrl();
    // moveSection takes places on screen, so the column index is translated first.
    header->moveSection(header->visualIndex(5), 0);
    // The argument is an x position in pixels and the result a column index: the point five pixels
    // from the left now belongs to column 5.
    ASSERT_EQ(header->logicalIndexAt(5), 5);
    ClickTitle(5);
    EXPECT_EQ(m_list->GetSortColumn(), 5);
    EXPECT_EQ(Column(5).front(), "0:59.999");
}

TEST_F(SortableList, SelectionFollowsItsRowsThroughASort)
{
    AddSample();
    // The search starts behind the given row, so -1 begins at row 0. The same value as a result
    // means that no further row is selected.
    EXPECT_EQ(m_list->GetNextSelectedRow(-1), -1);
    m_list->SetRowSelected(0, true);  // q3dm17
    m_list->SetRowSelected(3, true);  // Bug_9
    // There is no row 7, so this call must leave the selection with just the two rows above.
    m_list->SetRowSelected(7, true);
    EXPECT_EQ(m_list->GetNextSelectedRow(-1), 0);
    EXPECT_EQ(m_list->GetNextSelectedRow(0), 3);
    EXPECT_EQ(m_list->GetNextSelectedRow(3), -1);

    m_list->SortByColumn(0, true);
    std::vector<std::string> selected;
    // Each result is the start of the next search, which visits the selected rows from top to
    // bottom.
    for (int row = m_list->GetNextSelectedRow(-1); row != -1; row = m_list->GetNextSelectedRow(row))
        selected.push_back(m_list->GetRowText(row, 0));
    EXPECT_EQ(selected, (std::vector<std::string>{"Bug_9", "q3dm17"}));

    // After the sort Bug_9 is the first selected row, so deselecting it leaves only q3dm17.
    m_list->SetRowSelected(m_list->GetNextSelectedRow(-1), false);
    EXPECT_EQ(m_list->GetRowText(m_list->GetNextSelectedRow(-1), 0), "q3dm17");
}

TEST_F(SortableList, DeletingRowsMovesLaterRowsUp)
{
    AddSample();
    m_list->SortByColumn(0, true);
    // Row 2 becomes row 1 once the row above it is deleted, and it must bring its file index
    // along.
    const int fileOfSecond = m_list->GetRowFileIndex(2);
    EXPECT_TRUE(m_list->DeleteRow(1));
    EXPECT_EQ(m_list->GetRowCount(), 4);
    EXPECT_EQ(m_list->GetRowFileIndex(1), fileOfSecond);
    // Four rows are left, so 4 is now the first row number outside.
    EXPECT_FALSE(m_list->DeleteRow(4));
    EXPECT_FALSE(m_list->DeleteRow(-1));

    m_list->DeleteAllRows();
    EXPECT_EQ(m_list->GetRowCount(), 0);
    EXPECT_EQ(m_list->AddRow({"again"}), 0) << "rows are appended whatever the last sort";
    EXPECT_EQ(m_list->GetSortColumn(), 0) << "the sort state survives a rescan";
}

TEST_F(SortableList, FreedRowDataLeavesTheRowAndIsFreedOnce)
{
    AddSample();
    m_list->FreeRowData(2);
    m_list->FreeRowData(2);
    EXPECT_EQ(m_list->GetRowCount(), 5);
    // The row now answers like a missing one, with -1, and takes no new file index, though it
    // still counts as a row.
    EXPECT_EQ(m_list->GetRowFileIndex(2), -1);
    EXPECT_FALSE(m_list->SetRowFileIndex(2, 7));
    EXPECT_EQ(m_list->GetRowText(2, 0), "st1") << "the shown texts are the control's own copies";
    // The sort meets a row without data here and must still keep all five rows.
    m_list->SortByColumn(0, true);
    EXPECT_EQ(m_list->GetRowCount(), 5);
}

// A column of "None" and digit texts has no consistent order; the sort must still keep every row exactly once.
TEST_F(SortableList, MixedColumnOf1025RowsKeepsEveryRowOnce)
{
    constexpr int kRows = 1025;
    std::mt19937 random(3);
    for (int i = 0; i < kRows; ++i) {
        // About two rows in three hold "None", the others a number from 0 to 19, so both kinds lie
        // mixed through the column.
        const std::string route = random() % 3 ? "None" : std::to_string(random() % 20);
        // The name contains the file index, so either one can be checked against the other after a
        // sort.
        Add({"map" + std::to_string(i), "vq3", "Kestro Run", "None", route, "0:01.000"}, i);
    }
    // The three clicks sort ascending, descending and ascending again, each starting from the
    // order the one before left.
    for (int click = 0; click < 3; ++click) {
        ClickTitle(4);
        std::vector<int> indices = FileIndices();
        ASSERT_EQ(indices.size(), static_cast<std::size_t>(kRows));
        // This loop finds a row whose texts and file index were parted. The sorted copy of the
        // indices below must read 0 to 1024, which finds a row that was lost or doubled.
        for (int row = 0; row < kRows; ++row)
            ASSERT_EQ("map" + std::to_string(m_list->GetRowFileIndex(row)), m_list->GetRowText(row, 0));
        std::sort(indices.begin(), indices.end());
        for (int i = 0; i < kRows; ++i) ASSERT_EQ(indices[static_cast<std::size_t>(i)], i);
    }
}

// Width records in the profile, each test on a control number of its own.
class ListWidths : public SortableList {
protected:
    // The number is also the name of the entry in the profile, which the tests write out as
    // "4711", so the two must be changed together.
    static constexpr int kControlId = 4711;
    ListWidths() : SortableList(kControlId) {}

    static std::vector<int> Widths(const CSortableListCtrl& list)
    {
        std::vector<int> widths;
        // sectionSize takes the column's own index, so dragging a column doesn't change the order
        // of this list.
        for (int column = 0; column < list.GetColumnCount(); ++column)
            widths.push_back(list.GetHeaderCtrl()->sectionSize(column));
        return widths;
    }

    // Returns a list as it stands after a restart: the columns come from the definitions first,
    // and only then can a stored record replace their widths.
    static std::unique_ptr<CSortableListCtrl> RestoredList()
    {
        auto list = std::make_unique<CSortableListCtrl>(kControlId);
        list->CreateColumns(kSpec);
        list->RestoreColumnWidths();
        return list;
    }

    static void Store(const ByteRecord& record) { Profile::WriteBinary("ListCtrls", "4711", record); }
};

TEST_F(ListWidths, SavedRecordIs28BytesInColumnIndexOrderAndRestoresOnANewList)
{
    CArrowHeaderCtrl* header = m_list->GetHeaderCtrl();
    header->resizeSection(0, 140);
    header->resizeSection(5, 33);
    // Column 5 now stands first on screen, yet its 33 must come last in the record.
    header->moveSection(header->visualIndex(5), 0);
    m_list->SaveColumnWidths();

    const std::optional<ByteRecord> record = Profile::GetBinary("ListCtrls", "4711");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size(), 28u);
    const std::vector<int> expected = {140, 50, 100, 70, 50, 33};
    EXPECT_EQ(*record, EncodeColumnWidths(expected));
    EXPECT_EQ(Widths(*RestoredList()), expected);
}

TEST_F(ListWidths, RecordsThatDoNotFitChangeNothing)
{
    const ByteRecord whole = EncodeColumnWidths({11, 12, 13, 14, 15, 16});
    ByteRecord extra = whole;
    // Three bytes behind a whole record must not spoil it, so its six widths still apply.
    extra.insert(extra.end(), {1, 2, 3});
    ByteRecord cut = whole;
    // At half its length the record still yields the widths 11 and 12, and the other four columns
    // keep their defined ones.
    cut.resize(14);
    // Each case pairs a stored record with the widths a new list must show. A width over 32767 is
    // held to 32767, so 40000 becomes 32767. A single zero is accepted, while a negative width or
    // zeros throughout refuse the whole record.
    const struct {
        const char* name;
        ByteRecord record;
        std::vector<int> widths;
    } cases[] = {{"wrong count", EncodeColumnWidths({11, 12, 13, 14, 15}), kSpecWidths},
                 {"empty", {}, kSpecWidths},
                 {"two bytes", {6, 0}, kSpecWidths},
                 {"extra bytes", extra, {11, 12, 13, 14, 15, 16}},
                 {"cut short", cut, {11, 12, 100, 70, 50, 60}},
                 {"too wide", EncodeColumnWidths({0, 40000, 1, 2, 3, 4}), {0, 32767, 1, 2, 3, 4}},
                 // Damaged: would leave a column, or all, invisible on every start.
                 {"negative", EncodeColumnWidths({-5, 40, 1, 2, 3, 4}), kSpecWidths},
                 {"all zero", EncodeColumnWidths({0, 0, 0, 0, 0, 0}), kSpecWidths}};
    for (const auto& c : cases) {
        // Each record replaces the one before, and each case restores a new list, so no widths
        // carry over from the previous case.
        Store(c.record);
        EXPECT_EQ(Widths(*RestoredList()), c.widths) << c.name;
    }
}

TEST_F(ListWidths, NoRecordLeavesTheDefinedWidths)
{
    // Other tests write the entry 4711, so this list takes a number that they don't use.
    auto list = std::make_unique<CSortableListCtrl>(4712);
    list->CreateColumns(kSpec);
    list->RestoreColumnWidths();
    EXPECT_EQ(Widths(*list), kSpecWidths);
}

}  // namespace
