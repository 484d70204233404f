/*
 * Draws a static control's text itself, so that the tab distance can follow from the text and the
 * control's width. Attach puts a window procedure in front of the control's own; it answers the
 * two painting messages through Paint and passes the others on. Paint keeps nothing between calls,
 * so a changed text or font counts from the next painting on.
 */
#include "ui/win32/TabbedStaticText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/StaticTextTabs.h"

namespace {

// Procedure and id together name the subclass: a second Attach renews the entry instead of
// stacking another, and the removal must give the same pair.
constexpr UINT_PTR kSubclassId = 1;
constexpr UINT kTextFlags = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_TABSTOP;

std::string TextOf(HWND control)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The tab stop in the font's average character widths, DrawTextEx's unit, at most the system's 8.
int TabLength(HDC dc, const std::string& text, int controlWidth)
{
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int average = std::max(static_cast<int>(metrics.tmAveCharWidth), 1);
    std::vector<TabLedLine> lines;
    std::size_t start = 0;
    // With a tab, "ab", a newline and "cd" (6 characters), the first pass records one tab and the
    // width of "ab"; the second starts at 4, finds no leading tab and sets start to 7, which ends
    // the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::size_t rest = std::min(text.find_first_not_of('\t', start), end);
        if (rest > start) {
            SIZE extent{};
            GetTextExtentPoint32A(dc, text.data() + rest, static_cast<int>(end - rest), &extent);
            lines.push_back({static_cast<int>(rest - start), static_cast<int>(extent.cx)});
        }
        start = end + 1;
    }
    // Whole character widths, rounded down: 45 pixels at an average of 6 give 7.
    return std::max(StaticTextTabStop(average, controlWidth, lines) / average, 1);
}

// DrawTextEx's tab stops rule out DT_NOPREFIX: each ampersand is doubled so that it shows as itself.
std::string WithoutPrefixes(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        shown += c;
        if (c == '&')
            shown += '&';
    }
    return shown;
}

}  // namespace

bool TabbedStaticText::Attach(HWND control)
{
    if (!IsWindow(control))
        return false;
    if (!SetWindowSubclass(control, WindowProc, kSubclassId, 0))
        return false;
    InvalidateRect(control, nullptr, TRUE);
    return true;
}

LRESULT CALLBACK TabbedStaticText::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR)
{
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            Paint(window, dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(window, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, WindowProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void TabbedStaticText::Paint(HWND control, HDC dc)
{
    RECT client{};
    GetClientRect(control, &client);
    // For WM_PRINTCLIENT the device context is the sender's, so the font and colours set below
    // must not stay in it.
    const int saved = SaveDC(dc);
    // The dialog sets the text colour and background mode and hands back the brush, as for the system's static.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)))
        SelectObject(dc, font);
    const std::string text = TextOf(control);
    DRAWTEXTPARAMS params{};
    params.cbSize = sizeof params;
    // Measured after the font is selected, and on the text before its ampersands are doubled,
    // since only one of each pair shows.
    params.iTabLength = TabLength(dc, text, client.right);
    std::string shown = WithoutPrefixes(text);
    DrawTextExA(dc, shown.data(), -1, &client, kTextFlags, &params);
    RestoreDC(dc, saved);
}
