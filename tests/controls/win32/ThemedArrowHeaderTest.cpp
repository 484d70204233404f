// The sort-arrow header under visual styles (this program links the manifest, so the list's header is themed): a
// sorted column keeps the header's own item face and divider, and shows its triangle over them.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <uxtheme.h>

#include "DibCanvas.h"
#include "HostWindow.h"
#include "controls/HeaderItemGeometry.h"
#include "controls/win32/CSortableListCtrl.h"
#include "support/ListSample.h"

namespace {

constexpr COLORREF kUntouched = RGB(1, 2, 3);

class ThemedHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.SubclassWindow(m_host.CreateList(1002)));
        ASSERT_TRUE(m_list.CreateColumns(kListSpec));
        for (const ListRowData& row : SampleRows()) m_list.AddRow(row.texts);
        m_hHeader = ListView_GetHeader(m_list.GetSafeHwnd());
        ASSERT_NE(GetWindowTheme(m_hHeader), nullptr) << "the header is drawn with visual styles";
        m_nColumns = Header_GetItemCount(m_hHeader);
        ASSERT_GT(m_nColumns, 2);
    }

    [[nodiscard]] RECT ItemRect(int column) const
    {
        RECT rect{};
        Header_GetItemRect(m_hHeader, column, &rect);
        return rect;
    }

    // The header as it paints itself now.
    void Print(DibCanvas& canvas) const
    {
        canvas.Fill(kUntouched);
        SendMessageA(m_hHeader, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    }

    void ClickTitle(int column) const
    {
        const RECT title = ItemRect(column);
        const LPARAM point = MAKELPARAM((title.left + title.right) / 2, (title.top + title.bottom) / 2);
        SendMessageA(m_hHeader, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(m_hHeader, WM_LBUTTONUP, 0, point);
    }

    HostWindow m_host;
    CSortableListCtrl m_list;
    HWND m_hHeader = nullptr;
    int m_nColumns = 0;
};

// The theme draws each item's divider at its right end, and its face along its bottom: after several sorts every
// column shows them as it did before any, and the sort column shows its triangle in the system's colours.
TEST_F(ThemedHeader, SortedColumnsKeepTheThemedFaceAndDividerUnderTheirTriangle)
{
    RECT client{};
    GetClientRect(m_hHeader, &client);
    DibCanvas before(client.right, client.bottom);
    DibCanvas after(client.right, client.bottom);
    ASSERT_TRUE(before.IsValid() && after.IsValid());
    Print(before);

    const int sorts[] = {0, 1, 2, 1, 2};
    for (const int column : sorts) ClickTitle(column);
    ASSERT_EQ(m_list.GetHeaderCtrl().GetSortColumn(), 2);
    const bool ascending = m_list.GetHeaderCtrl().IsAscending();
    Print(after);

    for (int column = 0; column < m_nColumns; ++column) {
        const RECT item = ItemRect(column);
        // The divider and the face's last pixels, right of where the triangle can reach.
        for (int x = item.right - HeaderQuarter({item.left, item.top, item.right, item.bottom}); x < item.right; ++x)
            for (int y = item.top; y < item.bottom; ++y)
                ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y))
                    << "column " << column << " at (" << x << ", " << y << ")";
        // The face below the title, left of the triangle.
        for (int x = item.left; x < item.left + 4; ++x)
            ASSERT_EQ(after.Pixel(x, item.bottom - 1), before.Pixel(x, item.bottom - 1)) << "column " << column;
    }

    const RECT sorted = ItemRect(2);
    const SortTriangle triangle = HeaderSortTriangle({sorted.left, sorted.top, sorted.right, sorted.bottom}, ascending);
    // Where a line's run is cut in halves, systems round to either side: a pixel beside the one meant will do. (On a
    // theme whose face is as light as the highlight, as Wine's own, the lit edges cannot stand out from it.)
    const auto paintedNear = [&](const Point& p, COLORREF colour) {
        return after.Pixel(p.x - 1, p.y) == colour || after.Pixel(p.x, p.y) == colour ||
               after.Pixel(p.x + 1, p.y) == colour;
    };
    for (const PenStroke& stroke : triangle.dark)
        for (const Point& p : StrokePixels(stroke))
            EXPECT_TRUE(paintedNear(p, GetSysColor(COLOR_BTNSHADOW))) << "shaded edge at " << p.x << ", " << p.y;
    for (const PenStroke& stroke : triangle.light)
        for (const Point& p : StrokePixels(stroke))
            EXPECT_TRUE(paintedNear(p, GetSysColor(COLOR_BTNHIGHLIGHT))) << "lit edge at " << p.x << ", " << p.y;
}

}  // namespace
