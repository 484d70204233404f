// The About box under Wine: a release of either mouse button anywhere over its client area closes it, one over its
// caption does not; Enter and Escape close it; a right click shows no menu; each line of its text fits in Tahoma.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessagePump.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"
#include "ui/win32/CAboutDlg.h"

namespace {

using testing_support::ClickAt;
using testing_support::ExpectedWindow;
using testing_support::kDialogClass;
using testing_support::PressKey;
using testing_support::ScreenPointOf;

constexpr const char* kCaption = "About Zentrik";

// The centre of the `index`th control of the box, in the box's client coordinates.
POINT ControlCentre(HWND box, int index)
{
    HWND child = GetWindow(box, GW_CHILD);
    for (int i = 0; i < index && child != nullptr; ++i) child = GetWindow(child, GW_HWNDNEXT);
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(box, &centre);
    return centre;
}

// Runs the box and does `act` to it once it shows; the result of its modal run.
INT_PTR RunAbout(const std::function<void(HWND)>& act)
{
    CAboutDlg dialog;
    const ExpectedWindow answer("About box", kDialogClass, kCaption, act);
    return dialog.DoModal();
}

struct ReleaseCase {
    const char* where;
    std::function<POINT(HWND)> point;
};

TEST(AboutDlg, ReleasingEitherButtonOverTheClientAreaClosesIt)
{
    const ReleaseCase cases[] = {
        {"the group box's title", [](HWND box) { return POINT{ControlCentre(box, 0).x, 12}; }},
        {"the icon", [](HWND box) { return ControlCentre(box, 1); }},
        {"the text", [](HWND box) { return ControlCentre(box, 2); }},
        {"the margin", [](HWND) { return POINT{3, 3}; }},
    };
    for (const ReleaseCase& release : cases) {
        for (const bool right : {false, true}) {
            const INT_PTR result =
                RunAbout([&](HWND box) { ClickAt(ScreenPointOf(box, release.point(box)), right); });
            EXPECT_EQ(result, kIdOk) << release.where << (right ? ", right button" : ", left button");
        }
    }
    EXPECT_EQ(testing_support::FindActiveWindow("#32768"), nullptr) << "no context menu after the right button";
}

// The Escape that follows tells whether the release over the caption had closed the box already.
TEST(AboutDlg, ReleasingAButtonOverTheCaptionLeavesItOpen)
{
    const INT_PTR result = RunAbout([](HWND box) {
        RECT frame{};
        GetWindowRect(box, &frame);
        POINT client{0, 0};
        ClientToScreen(box, &client);
        ClickAt(POINT{(frame.left + frame.right) / 2, (frame.top + client.y) / 2});
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(result, kIdCancel);
}

TEST(AboutDlg, EnterAndEscapeCloseIt)
{
    EXPECT_EQ(RunAbout([](HWND) { PressKey(VK_RETURN); }), kIdOk);
    EXPECT_EQ(RunAbout([](HWND) { PressKey(VK_ESCAPE); }), kIdCancel);
}

TEST(AboutDlg, ShowsTheIconTheVersionsAndTheShortcuts)
{
    std::string text;
    HICON icon = nullptr;
    RunAbout([&](HWND box) {
        HWND child = GetWindow(box, GW_CHILD);
        icon = reinterpret_cast<HICON>(SendMessageA(GetWindow(child, GW_HWNDNEXT), STM_GETICON, 0, 0));
        text = testing_support::WindowText(GetWindow(GetWindow(child, GW_HWNDNEXT), GW_HWNDNEXT));
        PressKey(VK_ESCAPE);
    });
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(text, FindDialogTemplate(kDialogAbout)->controls[2].text);
    EXPECT_NE(text.find("Zentrik Version 1.1\n\nZentrik for Kestro v1.9"), std::string::npos);
}

// The rows of a control's client area that hold ink, as runs from top to bottom: one run per line of text shown.
struct InkRun {
    int top;
    int left;  // the leftmost inked column of the run
};

std::vector<InkRun> InkRuns(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(control, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF ground = GetPixel(dc, client.right - 1, client.bottom - 1);
    std::vector<InkRun> runs;
    bool inRun = false;
    for (int y = 0; y < client.bottom; ++y) {
        int left = -1;
        for (int x = 0; x < client.right && left < 0; ++x)
            if (GetPixel(dc, x, y) != ground)
                left = x;
        if (left >= 0 && !inRun)
            runs.push_back({y, left});
        else if (left >= 0)
            runs.back().left = std::min(runs.back().left, left);
        inRun = left >= 0;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return runs;
}

// In Tahoma at the template's size each line keeps to a line of its own: the shortcuts, led by a tab, do not wrap,
// and the tab still indents them.
TEST(AboutDlg, EachLineFitsTheTextInWindowsDialogFont)
{
    std::string face;
    std::vector<InkRun> runs;
    RunAbout([&](HWND box) {
        const HWND text = GetWindow(GetWindow(GetWindow(box, GW_CHILD), GW_HWNDNEXT), GW_HWNDNEXT);
        HDC dc = GetDC(text);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(text, WM_GETFONT, 0, 0)));
        // The family of the font itself, not the name it was asked for by.
        std::vector<char> metrics(GetOutlineTextMetricsA(dc, 0, nullptr));
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(metrics.data());
        if (!metrics.empty() && GetOutlineTextMetricsA(dc, static_cast<UINT>(metrics.size()), outline) != 0)
            face = metrics.data() + reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName);
        SelectObject(dc, old);
        ReleaseDC(text, dc);
        runs = InkRuns(text);
        PressKey(VK_ESCAPE);
    });
    ASSERT_EQ(face, "Tahoma") << "the prefix has Wine's fonts (Debian's fonts-wine)";
    // Ten lines, two of them empty.
    ASSERT_EQ(runs.size(), 8u) << "a line wrapped";
    const InkRun& shortcutsTitle = runs[2];
    for (std::size_t i = 3; i < runs.size(); ++i) EXPECT_GT(runs[i].left, shortcutsTitle.left + 4) << i;
}

}  // namespace
