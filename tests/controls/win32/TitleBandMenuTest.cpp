// The title-band menu: its entries, the band's size and its painting with GradientFill and without it (a library
// name that does not exist stands for a system without "msimg32.dll"), and the band shown by TrackPopupMenu.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "DibCanvas.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "controls/win32/CTitleBandMenu.h"

namespace {

constexpr const char* kNoLibrary = "zentrik-no-such-library.dll";
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kLeft = RGB(200, 0, 10);
constexpr COLORREF kRight = RGB(50, 0, 250);
constexpr COLORREF kTitle = RGB(255, 255, 0);
constexpr int kCopy = 1006;
// The band's item, taller than the title so that its top and bottom rows show the fill alone.
constexpr RECT kItem = {0, 0, 110, 30};
constexpr int kCanvasWidth = 130;
constexpr int kCanvasHeight = 36;
constexpr int kDelete = 1008;

void MakeMenu(CTitleBandMenu& menu)
{
    ASSERT_NE(menu.GetSafeHmenu(), nullptr);
    ASSERT_TRUE(menu.SetTitle("Zentrik"));
    ASSERT_TRUE(menu.AppendCommand(kCopy, "Copy To Clipboard\tCtrl+C"));
    ASSERT_TRUE(menu.AppendSeparator());
    ASSERT_TRUE(menu.AppendCommand(kDelete, "Delete Records\tDel"));
    menu.m_crBandLeft = kLeft;
    menu.m_crBandRight = kRight;
    menu.m_crTitle = kTitle;
}

MENUITEMINFOA ItemInfo(HMENU menu, UINT position)
{
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA;
    EXPECT_TRUE(GetMenuItemInfoA(menu, position, TRUE, &info));
    return info;
}

bool IsGrey(HMENU menu, int command)
{
    return (GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

TEST(TitleBandMenu, BandIsTheFirstEntryDisabledOwnerDrawnAndWithoutCommand)
{
    CTitleBandMenu menu;
    MakeMenu(menu);
    const HMENU handle = menu.GetSafeHmenu();
    ASSERT_EQ(GetMenuItemCount(handle), 4);
    const MENUITEMINFOA band = ItemInfo(handle, 0);
    EXPECT_TRUE(band.fType & MFT_OWNERDRAW);
    EXPECT_TRUE(band.fState & MFS_DISABLED);
    EXPECT_EQ(band.wID, 0u);
    EXPECT_EQ(band.dwItemData, 0u);
    EXPECT_EQ(ItemInfo(handle, 1).wID, static_cast<UINT>(kCopy));
    EXPECT_TRUE(ItemInfo(handle, 2).fType & MFT_SEPARATOR);

    char text[64] = {};
    GetMenuStringA(handle, kCopy, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Copy To Clipboard\tCtrl+C");

    EXPECT_TRUE(menu.SetTitle("Another"));
    EXPECT_EQ(menu.GetTitle(), "Another");
    EXPECT_EQ(GetMenuItemCount(handle), 4) << "the band goes in once";
}

TEST(TitleBandMenu, CommandsAreGreyedAndEnabled)
{
    CTitleBandMenu menu;
    MakeMenu(menu);
    const HMENU handle = menu.GetSafeHmenu();
    EXPECT_FALSE(IsGrey(handle, kCopy));
    menu.EnableCommand(kCopy, false);
    EXPECT_TRUE(IsGrey(handle, kCopy));
    EXPECT_FALSE(IsGrey(handle, kDelete));
    menu.EnableCommand(kCopy, true);
    EXPECT_FALSE(IsGrey(handle, kCopy));
    menu.EnableCommand(4711, false);
    EXPECT_EQ(GetMenuItemCount(handle), 4);
    EXPECT_TRUE(ItemInfo(handle, 0).fState & MFS_DISABLED) << "the band stays disabled";
}

// Check-mark width + title width + 10 by title height + 2, the title measured in the bold title font.
TEST(TitleBandMenu, BandMeasuresItsTitleInBold)
{
    CTitleBandMenu menu;
    ASSERT_NE(menu.TitleFont(), nullptr);
    LOGFONTA description{};
    ASSERT_EQ(GetObjectA(menu.TitleFont(), sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lfWeight, FW_BOLD);

    for (const char* title : {"", "Zentrik", "A title a good deal longer than the product's name"}) {
        menu.SetTitle(title);
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, menu.TitleFont());
        SIZE extent{};
        GetTextExtentPoint32A(screen, title, static_cast<int>(std::string(title).size()), &extent);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);

        MEASUREITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        menu.MeasureItem(item);
        EXPECT_EQ(item.itemWidth, static_cast<UINT>(GetSystemMetrics(SM_CXMENUCHECK) + extent.cx + 10)) << title;
        EXPECT_EQ(item.itemHeight, static_cast<UINT>(extent.cy + 2)) << title;
    }
}

struct BandCase {
    const char* name;
    const char* library;
    COLORREF right;
    bool gradient;
};

class TitleBandDrawing : public ::testing::TestWithParam<BandCase> {
protected:
    // The band's item painted into a larger canvas of the untouched colour.
    void Paint(CTitleBandMenu& menu, UINT state = 0)
    {
        ASSERT_TRUE(m_canvas.IsValid());
        m_canvas.Fill(kUntouched);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = reinterpret_cast<HWND>(menu.GetSafeHmenu());
        item.hDC = m_canvas.Dc();
        item.rcItem = kItem;
        menu.DrawItem(item);
    }

    DibCanvas m_canvas{kCanvasWidth, kCanvasHeight};
};

// With the gradient the last column and row are the menu's; the colour runs from left to right, the same down each
// column. Without it, or with equal colours, one colour fills the whole item.
TEST_P(TitleBandDrawing, BandIsFilledAndTheTitleStartsBehindTheCheckMark)
{
    const BandCase& c = GetParam();
    CTitleBandMenu menu(c.library);
    MakeMenu(menu);
    menu.m_crBandRight = c.right;
    ASSERT_EQ(menu.HasGradient(), std::string(c.library) != kNoLibrary);
    Paint(menu);

    const int fillRight = c.gradient ? kItem.right - 1 : kItem.right;
    const int fillBottom = c.gradient ? kItem.bottom - 1 : kItem.bottom;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const bool filled = x < fillRight && y < fillBottom;
            ASSERT_EQ(m_canvas.Pixel(x, y) != kUntouched, filled) << c.name << " at " << x << ", " << y;
        }
    EXPECT_EQ(m_canvas.Pixel(0, 0), kLeft) << c.name;
    if (c.gradient) {
        const COLORREF last = m_canvas.Pixel(fillRight - 1, 0);
        EXPECT_LE(std::abs(GetRValue(last) - GetRValue(c.right)), 4) << c.name;
        EXPECT_LE(std::abs(GetBValue(last) - GetBValue(c.right)), 4) << c.name;
        for (int x = 1; x < fillRight; ++x) {
            ASSERT_LE(GetRValue(m_canvas.Pixel(x, 0)), GetRValue(m_canvas.Pixel(x - 1, 0))) << c.name << " at " << x;
            ASSERT_GE(GetBValue(m_canvas.Pixel(x, 0)), GetBValue(m_canvas.Pixel(x - 1, 0))) << c.name << " at " << x;
            ASSERT_EQ(m_canvas.Pixel(x, 0), m_canvas.Pixel(x, fillBottom - 1)) << c.name << " column " << x;
        }
    } else {
        for (int x = 0; x < fillRight; ++x) {
            ASSERT_EQ(m_canvas.Pixel(x, 0), kLeft) << c.name << " at " << x;
            ASSERT_EQ(m_canvas.Pixel(x, fillBottom - 1), kLeft) << c.name << " at " << x;
        }
    }

    int titlePixels = 0;
    int titleLeft = kCanvasWidth;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (m_canvas.Pixel(x, y) == kTitle) {
                ++titlePixels;
                titleLeft = std::min(titleLeft, x);
            }
    EXPECT_GT(titlePixels, 0) << c.name;
    EXPECT_GE(titleLeft, CTitleBandMenu::CheckMarkWidth() + 8) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Fill, TitleBandDrawing,
                         ::testing::Values(BandCase{"gradient", CTitleBandMenu::kGradientLibrary, kRight, true},
                                           BandCase{"no msimg32", kNoLibrary, kRight, false},
                                           BandCase{"equal colours", CTitleBandMenu::kGradientLibrary, kLeft, false}),
                         [](const ::testing::TestParamInfo<BandCase>& param) {
                             return std::string(param.param.gradient ? "Gradient" : "Solid") +
                                    std::to_string(param.index);
                         });

TEST(TitleBandMenuState, BandLooksTheSameSelectedAndLeavesTheContextAsItCame)
{
    CTitleBandMenu menu;
    MakeMenu(menu);
    DibCanvas plain(kCanvasWidth, kCanvasHeight);
    DibCanvas selected(kCanvasWidth, kCanvasHeight);
    const HDC dc = selected.Dc();
    SetBkColor(dc, RGB(9, 9, 9));
    SetTextColor(dc, RGB(8, 8, 8));
    const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    for (auto [canvas, state] : {std::pair{&plain, 0u}, std::pair{&selected, static_cast<UINT>(ODS_SELECTED)}}) {
        canvas->Fill(kUntouched);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        item.itemState = state;
        item.hwndItem = reinterpret_cast<HWND>(menu.GetSafeHmenu());
        item.hDC = canvas->Dc();
        item.rcItem = kItem;
        menu.DrawItem(item);
    }
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) ASSERT_EQ(plain.Pixel(x, y), selected.Pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(GetBkColor(dc), RGB(9, 9, 9));
    EXPECT_EQ(GetTextColor(dc), RGB(8, 8, 8));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
}

// What the timer below reads while the menu is up.
struct ShownMenu {
    HMENU menu = nullptr;
    RECT band{};
    COLORREF bandCorner = CLR_INVALID;
    int ticks = 0;
};
ShownMenu g_shown;

// How many of the timer's ticks the band is given to be painted.
constexpr int kPaintTicks = 100;

// On the thread's own timer while the menu's loop runs: reads the band's place and its top left pixel, then closes
// the menu once the band shows its colour there, or when it has had its time.
void CALLBACK ReadBandAndClose(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND window = FindWindowA("#32768", nullptr);
    if (window && GetMenuItemRect(nullptr, g_shown.menu, 0, &g_shown.band)) {
        POINT corner{g_shown.band.left, g_shown.band.top};
        ScreenToClient(window, &corner);
        const HDC dc = GetDC(window);
        g_shown.bandCorner = GetPixel(dc, corner.x, corner.y);
        ReleaseDC(window, dc);
    }
    if (g_shown.bandCorner == kLeft || ++g_shown.ticks >= kPaintTicks)
        EndMenu();
}

// The menu as the dialog shows it: the owner is asked for the band's size and drawing, which the menu answers
// itself; closing it chooses nothing, and the owner is its own again afterwards.
TEST(TitleBandMenuShown, ShownMenuHasTheBandMeasureAndDrawItself)
{
    HostWindow host;
    CTitleBandMenu menu;
    MakeMenu(menu);
    g_shown = {menu.GetSafeHmenu(), {}, CLR_INVALID, 0};
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadBandAndClose);
    ASSERT_NE(timer, 0u);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, 40, 40, host.Hwnd());
    KillTimer(nullptr, timer);
    ASSERT_GT(g_shown.band.bottom, g_shown.band.top) << "the menu was up";

    MEASUREITEMSTRUCT measured{};
    measured.CtlType = ODT_MENU;
    menu.MeasureItem(measured);
    EXPECT_EQ(g_shown.band.bottom - g_shown.band.top, static_cast<LONG>(measured.itemHeight))
        << "the menu asked the band";
    EXPECT_GE(g_shown.band.right - g_shown.band.left, static_cast<LONG>(measured.itemWidth));
    EXPECT_EQ(g_shown.bandCorner, kLeft) << "the band drew itself";
    PumpPending();
    EXPECT_TRUE(host.m_commands.empty()) << "closing chooses nothing";

    MEASUREITEMSTRUCT after{};
    after.CtlType = ODT_MENU;
    SendMessageA(host.Hwnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&after));
    EXPECT_EQ(after.itemHeight, 0u) << "the owner's own handling once the menu is gone";
}

TEST(TitleBandMenuShown, MissingGradientLibraryIsNoFailure)
{
    CTitleBandMenu menu(kNoLibrary);
    EXPECT_FALSE(menu.HasGradient());
    EXPECT_NE(menu.GetSafeHmenu(), nullptr);
    EXPECT_TRUE(menu.SetTitle("Zentrik"));
}

}  // namespace
