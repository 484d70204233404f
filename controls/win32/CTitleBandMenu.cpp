/*
 * Builds a popup menu whose first entry is painted by this object, and subclasses the owner window
 * just for the time the menu is up. During that time OwnerProc picks out the band's size and draw
 * requests, answers them with MeasureItem and DrawItem, and passes everything else on. Both use
 * the same title and font, so the measured size fits what is drawn. SetTitle has to succeed once
 * for the band to exist; later calls only replace the text.
 */
#include "controls/win32/CTitleBandMenu.h"

#include <commctrl.h>

#include "controls/TitleBandGeometry.h"
#include "controls/win32/Win32Rect.h"
#include "platform/win32/SavedDc.h"
#include "platform/win32/WindowDc.h"

namespace {

constexpr UINT kBandFlags = MF_BYPOSITION | MF_OWNERDRAW | MF_DISABLED;
// The band's own number, so ordinary entries need others: EnableCommand(0) would find the band.
// Being disabled, the band cannot be chosen and never sends it.
constexpr UINT kBandCommand = 0;
constexpr UINT kTitleFlags = DT_SINGLELINE | DT_VCENTER;
// GradientFill's vertices carry 16 bits per channel; a colour's 8 go into the high byte.
constexpr int kChannelShift = 8;

// A bold copy of the stock variable-width ANSI font; none when the stock font or its description cannot be had.
HFONT CreateTitleFont()
{
    const HGDIOBJ stock = GetStockObject(ANSI_VAR_FONT);
    LOGFONTA description{};
    constexpr int kDescriptionSize = sizeof description;
    // GetObjectA returns the number of bytes it stored; any other count means the description is
    // not complete.
    if (!stock || GetObjectA(stock, kDescriptionSize, &description) != kDescriptionSize)
        return nullptr;
    description.lfWeight = FW_BOLD;
    return CreateFontIndirectA(&description);
}

TRIVERTEX Vertex(int x, int y, COLORREF colour)
{
    TRIVERTEX vertex{};
    vertex.x = x;
    vertex.y = y;
    // A channel of 0xA6 becomes 0xA600, and 255 becomes 65280.
    vertex.Red = static_cast<COLOR16>(GetRValue(colour) << kChannelShift);
    vertex.Green = static_cast<COLOR16>(GetGValue(colour) << kChannelShift);
    vertex.Blue = static_cast<COLOR16>(GetBValue(colour) << kChannelShift);
    vertex.Alpha = 0;
    return vertex;
}

// A subclass is named by its procedure and a number; the procedure is this class's alone.
constexpr UINT_PTR kOwnerSubclassId = 1;

}  // namespace

CTitleBandMenu::CTitleBandMenu(const char* gradientLibrary)
    : m_crBandRight(GetSysColor(COLOR_GRADIENTACTIVECAPTION)),
      m_crBandLeft(GetSysColor(COLOR_ACTIVECAPTION)),
      m_crTitle(GetSysColor(COLOR_CAPTIONTEXT)),
      m_titleFont(CreateTitleFont()),
      m_library(gradientLibrary),
      m_pfnGradientFill(m_library.Find<GradientFillFunction>("GradientFill")),
      m_hMenu(CreatePopupMenu())
{
}

CTitleBandMenu::~CTitleBandMenu()
{
    if (m_hMenu)
        DestroyMenu(m_hMenu);
}

bool CTitleBandMenu::SetTitle(const std::string& title)
{
    m_strTitle = title;
    // A failed insertion leaves the flag false, so the next call tries again. Position 0 puts the
    // band on top even if entries were appended before.
    if (!m_bBandInserted)
        m_bBandInserted = m_hMenu && InsertMenuA(m_hMenu, 0, kBandFlags, kBandCommand, nullptr);
    return m_bBandInserted;
}

bool CTitleBandMenu::AppendCommand(int command, const std::string& text)
{
    return m_hMenu && AppendMenuA(m_hMenu, MF_STRING, static_cast<UINT_PTR>(command), text.c_str());
}

bool CTitleBandMenu::AppendSeparator()
{
    return m_hMenu && AppendMenuA(m_hMenu, MF_SEPARATOR, 0, nullptr);
}

void CTitleBandMenu::EnableCommand(int command, bool enable)
{
    if (m_hMenu)
        EnableMenuItem(m_hMenu, static_cast<UINT>(command),
                       MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

BOOL CTitleBandMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    if (!m_hMenu)
        return FALSE;
    // The band's size and drawing are asked of the owner; it hands them here while the menu is up.
    const bool hooked = SetWindowSubclass(owner, OwnerProc, kOwnerSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // Runs its own message loop and returns once the menu has closed, so the hook covers the whole
    // time it is up.
    const BOOL result = ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner, nullptr);
    if (hooked)
        RemoveWindowSubclass(owner, OwnerProc, kOwnerSubclassId);
    return result;
}

LRESULT CALLBACK CTitleBandMenu::OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR object)
{
    const auto* menu = reinterpret_cast<const CTitleBandMenu*>(object);
    switch (message) {
        case WM_MEASUREITEM: {
            auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (menu->IsBand(item)) {
                menu->MeasureItem(item);
                return TRUE;
            }
            break;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (menu->IsBand(item)) {
                menu->DrawItem(item);
                return TRUE;
            }
            break;
        }
        case WM_NCDESTROY:
            // An owner destroyed while the menu is up drops the hook here; the later removal in
            // TrackPopupMenu then finds nothing to remove.
            RemoveWindowSubclass(window, OwnerProc, kOwnerSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// A size request names no menu: the band is the owner-drawn entry of command 0, and only this menu is up.
bool CTitleBandMenu::IsBand(const MEASUREITEMSTRUCT& item) const
{
    return item.CtlType == ODT_MENU && item.itemID == kBandCommand;
}

bool CTitleBandMenu::IsBand(const DRAWITEMSTRUCT& item) const
{
    // For a menu, hwndItem holds the menu's handle and not a window's, so a draw request can be
    // matched to this very menu.
    return item.CtlType == ODT_MENU && reinterpret_cast<HMENU>(item.hwndItem) == m_hMenu && item.itemID == kBandCommand;
}

int CTitleBandMenu::CheckMarkWidth()
{
    return GetSystemMetrics(SM_CXMENUCHECK);
}

Size CTitleBandMenu::TitleExtent() const
{
    const WindowDc screen(nullptr);
    SIZE extent{};
    if (!screen.Get())
        return {};
    // Declared after the screen context and so destroyed before it: the old font is selected back
    // while the context is still held.
    const SavedDc saved(screen.Get());
    if (m_titleFont.Get())
        SelectObject(screen.Get(), m_titleFont.Get());
    if (!GetTextExtentPoint32A(screen.Get(), m_strTitle.c_str(), static_cast<int>(m_strTitle.size()), &extent))
        return {};
    return {extent.cx, extent.cy};
}

void CTitleBandMenu::MeasureItem(MEASUREITEMSTRUCT& item) const
{
    const Size size = TitleBandSize(CheckMarkWidth(), TitleExtent());
    item.itemWidth = static_cast<UINT>(size.width);
    item.itemHeight = static_cast<UINT>(size.height);
}

void CTitleBandMenu::DrawItem(const DRAWITEMSTRUCT& item) const
{
    const HDC dc = item.hDC;
    const Rect band = FromRECT(item.rcItem);
    // Decided once and given to both the fill and the text rectangle, so the two agree. Without
    // the function, or with equal colours, the fill is solid.
    const bool gradient = m_pfnGradientFill && m_crBandLeft != m_crBandRight;
    const Rect fill = TitleBandFillRect(band, gradient);
    // Brings back the background colour and mode, the text colour and the font.
    const SavedDc saved(dc);

    SetBkColor(dc, m_crBandLeft);
    if (gradient) {
        TRIVERTEX vertices[] = {Vertex(fill.left, fill.top, m_crBandLeft),
                                Vertex(fill.right, fill.bottom, m_crBandRight)};
        // Indices into vertices: the top left and bottom right corners span one rectangle, and the
        // horizontal mode blends from the left colour to the right one.
        GRADIENT_RECT joined = {0, 1};
        m_pfnGradientFill(dc, vertices, 2, &joined, 1, GRADIENT_FILL_RECT_H);
    } else {
        const RECT whole = ToRECT(fill);
        // An opaque text call with no text just fills the rectangle with the background colour,
        // which is why SetBkColor has to come before it.
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    }

    // Otherwise the text would be drawn on boxes of the left colour, covering the gradient behind
    // the letters.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_crTitle);
    if (m_titleFont.Get())
        SelectObject(dc, m_titleFont.Get());
    RECT text = ToRECT(TitleBandTextRect(band, gradient, CheckMarkWidth()));
    DrawTextA(dc, m_strTitle.c_str(), -1, &text, kTitleFlags);
}
