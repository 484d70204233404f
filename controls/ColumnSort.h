#pragma once
// The list's answer to a click on a column's title: another column sorts ascending, the column sorted last turns
// its direction over, so a column's first, second and third clicks sort it up, down and up again.

// The direction a click on `clicked` sorts in, given the column sorted last (-1 before any sort) and its direction.
[[nodiscard]] bool ClickSortsAscending(int clicked, int sortColumn, bool ascending);
