#include <gtest/gtest.h>

#include "controls/ColumnSort.h"

namespace {

struct ClickCase {
    int clicked;
    int sortColumn;
    bool ascending;
    bool sortsAscending;
};

TEST(ColumnSort, NewColumnSortsAscendingTheSortedOneTurnsOver)
{
    const ClickCase cases[] = {
        {0, -1, true, true},   // the first click of a run
        {3, -1, false, true},  // no sort yet, whatever the direction holds
        {2, 2, true, false},   // second click on one column
        {2, 2, false, true},   // third click
        {1, 2, false, true},   // another column after a descending sort
        {4, 2, true, true},    // another column after an ascending sort
        {0, 0, true, false},
    };
    for (const ClickCase& c : cases)
        EXPECT_EQ(ClickSortsAscending(c.clicked, c.sortColumn, c.ascending), c.sortsAscending)
            << "click " << c.clicked << " after column " << c.sortColumn << (c.ascending ? " up" : " down");
}

}  // namespace
