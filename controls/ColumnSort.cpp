/*
 * Picks the sort direction from its arguments alone, keeping no state.
 */
#include "controls/ColumnSort.h"

bool ClickSortsAscending(int clicked, int sortColumn, bool ascending)
{
    return clicked == sortColumn ? !ascending : true;
}
