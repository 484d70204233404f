// The sort-arrow header's drawing, read back from the pixels: into a canvas of the test's own through DrawItem, and
// through the header itself when the list it belongs to has been sorted by a click.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "DibCanvas.h"
#include "HostWindow.h"
#include "controls/HeaderItemGeometry.h"
#include "controls/win32/CArrowHeaderCtrl.h"
#include "controls/win32/CSortableListCtrl.h"
#include "support/ListSample.h"

namespace {

// Never a system colour, so a pixel of it is one nothing drew.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kTitleColour = RGB(0, 0, 0);
// No such library: the header draws as it does where visual styles are off.
constexpr const char* kNoThemeLibrary = "zentrik-no-uxtheme.dll";

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the strokes, each line without its last point.
Pixels StrokesPixels(const std::vector<PenStroke>& strokes, int dx = 0)
{
    Pixels pixels;
    for (const PenStroke& stroke : strokes)
        for (const Point& p : StrokePixels(stroke)) pixels.insert({p.x + dx, p.y});
    return pixels;
}

struct Bounds {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    [[nodiscard]] bool IsEmpty() const { return left > right; }
};

// The smallest rectangle around the pixels of `colour` in columns [from, to), inclusive.
Bounds BoundsOf(const DibCanvas& canvas, COLORREF colour, int from, int to, int height)
{
    Bounds b;
    for (int y = 0; y < height; ++y)
        for (int x = from; x < to; ++x)
            if (canvas.Pixel(x, y) == colour) {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
            }
    return b;
}

class ArrowHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hHeader = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 0, 0, 400, 20,
                                    m_host.Hwnd(), nullptr, nullptr, nullptr);
        ASSERT_NE(m_hHeader, nullptr);
        Insert("", HDF_LEFT);
        Insert("Map Name", HDF_LEFT);
        Insert("Map Name", HDF_CENTER);
        Insert("Map Name", HDF_RIGHT);
        m_header.Attach(m_hHeader);
        ASSERT_TRUE(m_canvas.IsValid());
        m_canvas.Fill(kUntouched);
        SetBkMode(m_canvas.Dc(), TRANSPARENT);
        SetTextColor(m_canvas.Dc(), kTitleColour);
        ASSERT_NE(GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNFACE));
        ASSERT_NE(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
        ASSERT_NE(GetSysColor(COLOR_BTNFACE), kTitleColour);
    }

    void Insert(const char* title, int format)
    {
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
        item.pszText = const_cast<char*>(title);
        item.fmt = format;
        item.cxy = 100;
        ASSERT_NE(Header_InsertItem(m_hHeader, Header_GetItemCount(m_hHeader), &item), -1);
    }

    // What the header hands its parent for one item.
    void Draw(int column, RECT rect, UINT state = 0)
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_HEADER;
        item.itemID = static_cast<UINT>(column);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = m_hHeader;
        item.hDC = m_canvas.Dc();
        item.rcItem = rect;
        m_header.DrawItem(item);
    }

    HostWindow m_host;
    HWND m_hHeader = nullptr;
    CArrowHeaderCtrl m_header{kNoThemeLibrary};
    DibCanvas m_canvas{160, 24};
};

struct TriangleCase {
    const char* name;
    bool ascending;
    UINT state;
    std::vector<PenStroke> light;
    std::vector<PenStroke> dark;
};

// Item (0, 0)-(100, 20), q = 5: the triangle at the item's right end, pointing the sort's way; pressing never moves
// it. Every other pixel of the item is the button face.
TEST_F(ArrowHeader, SortColumnShowsItsTriangleInTheSystemColours)
{
    const TriangleCase cases[] = {
        {"ascending", true, 0, {{{90, 5}, {95, 14}, {83, 14}}}, {{{84, 14}, {90, 4}}}},
        {"descending", false, 0, {{{94, 5}, {89, 15}}}, {{{88, 15}, {84, 5}, {94, 5}}}},
        {"ascending, pressed", true, ODS_SELECTED, {{{90, 5}, {95, 14}, {83, 14}}}, {{{84, 14}, {90, 4}}}},
        {"descending, pressed", false, ODS_SELECTED, {{{94, 5}, {89, 15}}}, {{{88, 15}, {84, 5}, {94, 5}}}},
    };
    for (const TriangleCase& c : cases) {
        m_canvas.Fill(kUntouched);
        m_header.SetSortArrow(0, c.ascending);
        Draw(0, {0, 0, 100, 20}, c.state);
        const Pixels dark = StrokesPixels(c.dark);
        const Pixels light = StrokesPixels(c.light);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 160; ++x) {
                COLORREF expected = kUntouched;
                if (dark.count({x, y}))
                    expected = GetSysColor(COLOR_BTNSHADOW);
                else if (light.count({x, y}))
                    expected = GetSysColor(COLOR_BTNHIGHLIGHT);
                else if (x < 100 && y < 20)
                    expected = GetSysColor(COLOR_BTNFACE);
                ASSERT_EQ(m_canvas.Pixel(x, y), expected) << c.name << " at (" << x << ", " << y << ")";
            }
    }
}

// The title between margins of q, 3q more on the right for the sort column; pressing moves it by (1, 2), except
// for the bottom; the alignment of the item's format.
TEST_F(ArrowHeader, TitleKeepsToItsRectangleAndAlignment)
{
    struct TitleCase {
        const char* name;
        int column;
        bool sortColumn;
        UINT state;
        int textLeft;
        int textRight;
    };
    const TitleCase cases[] = {
        {"left", 1, false, 0, 5, 95},
        {"left, sorted", 1, true, 0, 5, 80},
        {"left, pressed", 1, true, ODS_SELECTED, 6, 81},
        {"centred", 2, true, 0, 5, 80},
        {"right", 3, true, 0, 5, 80},
    };
    for (const TitleCase& c : cases) {
        m_canvas.Fill(kUntouched);
        m_header.SetSortArrow(c.sortColumn ? c.column : 0, true);
        Draw(c.column, {0, 0, 100, 20}, c.state);
        const Bounds title = BoundsOf(m_canvas, kTitleColour, 0, 160, 24);
        ASSERT_FALSE(title.IsEmpty()) << c.name;
        EXPECT_GE(title.left, c.textLeft) << c.name;
        EXPECT_LT(title.right, c.textRight) << c.name;
        const int leftGap = title.left - c.textLeft;
        const int rightGap = c.textRight - 1 - title.right;
        if (c.column == 1)
            EXPECT_LE(leftGap, 2) << c.name << ": left-aligned";
        else if (c.column == 2)
            EXPECT_LE(std::abs(leftGap - rightGap), 2) << c.name << ": centred";
        else
            EXPECT_LE(rightGap, 2) << c.name << ": right-aligned";
    }

    m_header.SetSortArrow(1, true);
    m_canvas.Fill(kUntouched);
    Draw(1, {0, 0, 100, 20});
    const Bounds still = BoundsOf(m_canvas, kTitleColour, 0, 160, 24);
    m_canvas.Fill(kUntouched);
    Draw(1, {0, 0, 100, 20}, ODS_SELECTED);
    const Bounds pressed = BoundsOf(m_canvas, kTitleColour, 0, 160, 24);
    EXPECT_EQ(pressed.left, still.left + 1);
    EXPECT_EQ(pressed.top, still.top + 1) << "centred in a box two pixels lower at the top only";
    m_canvas.Fill(kUntouched);
    Draw(1, {0, 0, 100, 20}, ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(BoundsOf(m_canvas, kTitleColour, 0, 160, 24).left, still.left) << "pressed means that state alone";
}

TEST_F(ArrowHeader, NarrowItemShowsNoTitleAndItsTriangleClipped)
{
    m_header.SetSortArrow(1, true);
    Draw(1, {100, 0, 112, 20});
    EXPECT_TRUE(BoundsOf(m_canvas, kTitleColour, 0, 160, 24).IsEmpty());
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(m_canvas.Pixel(x, y), kUntouched) << x << ", " << y;
        for (int x = 112; x < 160; ++x) ASSERT_EQ(m_canvas.Pixel(x, y), kUntouched) << x << ", " << y;
    }
    const Pixels light = StrokesPixels(HeaderSortTriangle({100, 0, 112, 20}, true).light);
    int shown = 0;
    for (const auto& [x, y] : light) shown += x >= 100 && m_canvas.Pixel(x, y) == GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_GT(shown, 0) << "the part of the triangle inside the item";
}

TEST_F(ArrowHeader, DrawingLeavesTheDeviceContextAsItCame)
{
    const HDC dc = m_canvas.Dc();
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    m_header.SetSortArrow(1, false);
    Draw(1, {0, 0, 100, 20});
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetTextColor(dc), kTitleColour);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    const HRGN clip = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dc, clip), 0) << "no clipping left behind";
    DeleteObject(clip);
}

TEST_F(ArrowHeader, MarkOutsideTheHeaderChangesNothing)
{
    m_header.SetSortArrow(2, false);
    m_header.SetSortArrow(4, true);
    m_header.SetSortArrow(-1, true);
    EXPECT_EQ(m_header.GetSortColumn(), 2);
    EXPECT_FALSE(m_header.IsAscending());
    EXPECT_TRUE(m_header.IsOwnerDrawn(2));
    EXPECT_FALSE(m_header.IsOwnerDrawn(4));

    CArrowHeaderCtrl unattached;
    unattached.SetSortArrow(0, false);
    EXPECT_EQ(unattached.GetSortColumn(), -1);
    EXPECT_TRUE(unattached.Serialize().empty()) << "no header, no item count, an empty record";
}

// The header of a real list paints the arrow itself once a click has sorted the list, over the face the header
// has without it; the other columns stay the system's.
TEST(ArrowHeaderInAList, ClickedColumnIsPaintedWithItsArrow)
{
    HostWindow host;
    CSortableListCtrl list;
    ASSERT_TRUE(list.SubclassWindow(host.CreateList(1002)));
    ASSERT_TRUE(list.CreateColumns(kListSpec));
    for (const ListRowData& row : SampleRows()) list.AddRow(row.texts);
    const HWND header = ListView_GetHeader(list.GetSafeHwnd());
    RECT title{};
    ASSERT_TRUE(Header_GetItemRect(header, 2, &title));
    RECT client{};
    GetClientRect(header, &client);
    DibCanvas canvas(client.right, client.bottom);
    DibCanvas unsorted(client.right, client.bottom);
    ASSERT_TRUE(canvas.IsValid() && unsorted.IsValid());
    unsorted.Fill(kUntouched);
    SendMessageA(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(unsorted.Dc()), PRF_CLIENT);

    for (bool ascending : {true, false}) {
        const LPARAM point = MAKELPARAM((title.left + title.right) / 2, (title.top + title.bottom) / 2);
        SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(header, WM_LBUTTONUP, 0, point);
        ASSERT_EQ(list.IsAscending(), ascending);
        canvas.Fill(kUntouched);
        SendMessageA(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        const Rect item{title.left, title.top, title.right, title.bottom};
        const SortTriangle triangle = HeaderSortTriangle(item, ascending);
        // Where a line's run is cut in halves, systems round to either side: a pixel beside the one meant will do.
        const auto paintedNear = [&](int x, int y, COLORREF colour) {
            return canvas.Pixel(x - 1, y) == colour || canvas.Pixel(x, y) == colour || canvas.Pixel(x + 1, y) == colour;
        };
        for (const auto& [x, y] : StrokesPixels(triangle.dark))
            EXPECT_TRUE(paintedNear(x, y, GetSysColor(COLOR_BTNSHADOW))) << x << ", " << y;
        for (const auto& [x, y] : StrokesPixels(triangle.light))
            EXPECT_TRUE(paintedNear(x, y, GetSysColor(COLOR_BTNHIGHLIGHT))) << x << ", " << y;
        const int faceX = item.right - 3 * HeaderQuarter(item) - 4;
        EXPECT_EQ(canvas.Pixel(faceX, item.bottom / 2), unsorted.Pixel(faceX, item.bottom / 2))
            << "left of the triangle";
    }
    EXPECT_FALSE(list.GetHeaderCtrl().IsOwnerDrawn(1));
}

}  // namespace
