#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReportRowTable.h"

namespace {

RecordTexts Texts(const std::string& map)
{
    return {map, "vq3", "Kestro", "None", "None", "0:01.000"};
}

// Rows are kept in the order they come, batch after batch, each with its texts; the caller's list is left empty for
// reuse, and a rescan starts afresh.
TEST(ReportRowTable, KeepsEveryBatchInOrderAndLeavesTheCallersListEmpty)
{
    ReportRowTable table;
    std::vector<RecordTexts> pending = {Texts("a"), Texts(std::string(40, 'b'))};
    table.AppendRows(pending);
    EXPECT_TRUE(pending.empty());
    pending = {Texts("c")};
    table.AppendRows(pending);
    EXPECT_TRUE(pending.empty());

    ASSERT_EQ(table.GetRowCount(), 3);
    const std::vector<RowTexts> expected = {Texts("a"), Texts(std::string(40, 'b')), Texts("c")};
    EXPECT_EQ(table.rows(), expected);

    table.DeleteAllRows();
    EXPECT_EQ(table.GetRowCount(), 0);
    pending = {Texts("d")};
    table.AppendRows(pending);
    EXPECT_EQ(table.rows(), std::vector<RowTexts>{Texts("d")});
}

}  // namespace
