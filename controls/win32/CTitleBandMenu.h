#pragma once
// The main dialog's context menu: a title band drawn like an active caption as its first, disabled entry (owner-drawn,
// its gradient by GradientFill, looked up at run time), then ordinary entries that each carry a command number.
//
// How the dialog uses it: it holds the object as a member (the popup menu is made with it), calls SetTitle, sets
// m_crBandRight, appends its entries (AppendCommand, AppendSeparator), and on WM_CONTEXTMENU enables or greys them
// (EnableCommand) and calls TrackPopupMenu with itself as owner. While the menu is shown the object measures and draws
// its band itself (it hooks the owner for the band's WM_MEASUREITEM and WM_DRAWITEM), so the dialog forwards nothing;
// the chosen entry reaches the dialog as WM_COMMAND, as any menu's does.

#include <windows.h>

#include <string>

#include "controls/Size.h"
#include "platform/win32/GdiObject.h"
#include "platform/win32/LibraryModule.h"

class CTitleBandMenu {
public:
    // The library GradientFill is taken from; another name only in tests, to draw without it.
    static constexpr const char* kGradientLibrary = "msimg32.dll";

    explicit CTitleBandMenu(const char* gradientLibrary = kGradientLibrary);
    ~CTitleBandMenu();
    CTitleBandMenu(const CTitleBandMenu&) = delete;
    CTitleBandMenu& operator=(const CTitleBandMenu&) = delete;

    // The popup menu; null when the system could make none, and then every operation does nothing.
    [[nodiscard]] HMENU GetSafeHmenu() const { return m_hMenu; }

    // Sets the band's title; the first call puts the band in as the menu's first entry. False when it could not.
    bool SetTitle(const std::string& title);
    [[nodiscard]] const std::string& GetTitle() const { return m_strTitle; }

    // Appends an entry that sends `command`; a "\t" in `text` puts the rest right-aligned as shortcut text.
    bool AppendCommand(int command, const std::string& text);
    bool AppendSeparator();
    // Enables, or disables and greys, the entry of `command`; an unknown command changes nothing.
    void EnableCommand(int command, bool enable);

    // Shows the menu at (x, y) in screen coordinates for `owner` and returns what the system's TrackPopupMenu
    // returns; the band is measured and drawn by this object meanwhile.
    BOOL TrackPopupMenu(UINT flags, int x, int y, HWND owner);

    // The band's size: check-mark width + title width + 10 by title height + 2, in the title font.
    void MeasureItem(MEASUREITEMSTRUCT& item) const;
    // Paints the band into the request's rectangle: a left-to-right gradient when GradientFill is there and the band
    // colours differ, else a solid fill, and the title in the title colour. The same in every state, so the band never
    // shows a highlight.
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    // SM_CXMENUCHECK, the width of a menu's check mark.
    [[nodiscard]] static int CheckMarkWidth();
    // Null when the bold font could not be made; the band then uses the device context's font.
    [[nodiscard]] HFONT TitleFont() const { return m_titleFont.Get(); }
    [[nodiscard]] bool HasGradient() const { return m_pfnGradientFill != nullptr; }
    // The title's extent in the title font, as MeasureItem measures it.
    [[nodiscard]] Size TitleExtent() const;

    // Read at each drawing, so the owner may change them at any time.
    COLORREF m_crBandRight;
    COLORREF m_crBandLeft;
    COLORREF m_crTitle;

private:
    using GradientFillFunction = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR object);
    [[nodiscard]] bool IsBand(const MEASUREITEMSTRUCT& item) const;
    [[nodiscard]] bool IsBand(const DRAWITEMSTRUCT& item) const;

    GdiObject<HFONT> m_titleFont;
    std::string m_strTitle;
    LibraryModule m_library;
    GradientFillFunction m_pfnGradientFill;
    HMENU m_hMenu;
    bool m_bBandInserted = false;
};
