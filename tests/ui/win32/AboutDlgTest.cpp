// The About box under Wine: a release of either mouse button anywhere over its client area closes it, one over its
// caption does not; Enter and Escape close it; a right click shows no menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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

}  // namespace
