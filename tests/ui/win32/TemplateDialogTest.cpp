// Dialogs built in memory from the templates of res/: every control where its template puts it, of its kind, and
// every command through the one command table, driven as a user drives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"
#include "support/win32/ExpectedWindow.h"
#include "support/win32/MessagePump.h"
#include "support/win32/TestWindow.h"
#include "support/win32/UserInput.h"
#include "support/win32/WindowSearch.h"
#include "ui/win32/TemplateDialog.h"

namespace {

using testing_support::ClassNameOf;
using testing_support::PumpUntil;
using testing_support::TestWindow;
using testing_support::WindowText;

// A dialog that records what reached it.
class RecordingDialog : public TemplateDialog {
public:
    using TemplateDialog::ExchangeText;
    using TemplateDialog::TemplateDialog;

    // Filled by the command handlers that a test registers, in the order in which they ran.
    std::vector<int> commands;
    std::vector<std::string> events;
    // Where the events go; another log outlives the dialog.
    std::vector<std::string>* log = &events;
    std::string text;
    int textControl = kIdPathEdit;
    // Where the dialog puts itself while it sets up, if anywhere.
    std::optional<POINT> placeAt;

protected:
    // With true the text goes from the control to the variable, with false the other way. The
    // result is true in both directions, so the exchange is not refused here.
    bool DoDataExchange(bool saveAndValidate) override
    {
        ExchangeText(saveAndValidate, textControl, text);
        return true;
    }
    bool OnInitDialog() override
    {
        log->push_back("init");
        // The move comes before the base class's set-up, so the dialog already has its own place
        // when that runs.
        if (placeAt)
            SetWindowPos(GetSafeHwnd(), nullptr, placeAt->x, placeAt->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TemplateDialog::OnInitDialog();
    }
    void OnOK() override
    {
        // Logged before the base class is called, because that call ends the run; "ok" thus stands
        // ahead of "destroy".
        log->push_back("ok");
        TemplateDialog::OnOK();
    }
    // Also records whether the handle was still there, so a call that comes after the window is
    // gone gives a different word and fails the comparison.
    void OnDestroy() override { log->push_back(GetSafeHwnd() != nullptr ? "destroy" : "destroy without window"); }
};

// The control's rectangle in the dialog's client area.
RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // The count 2 makes the call treat the rectangle as its two corner points, taken from screen
    // to client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string ExpectedClass(ControlKind kind)
{
    // No default branch, so a compiler can warn when a new kind is added without a class. A group
    // box is a Button and an icon a Static to Windows; only their styles tell them apart.
    switch (kind) {
        case ControlKind::DefaultPushButton:
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            return "Button";
        case ControlKind::ListView:
            return WC_LISTVIEWA;
        case ControlKind::StaticText:
        case ControlKind::Icon:
            return "Static";
        case ControlKind::Edit:
            return "Edit";
    }
    return {};
}

// The parameter is the id of the template to build.
class TemplateDialogs : public ::testing::TestWithParam<int> {};

// Builds the dialog and then reads back from the system what the template asked for: the caption
// and client size, then for each control its id, class, place, text and styles.
TEST_P(TemplateDialogs, EveryControlHasItsKindTextAndPlaceInDialogUnits)
{
    RecordingDialog dialog(GetParam());
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.GetSafeHwnd();
    const DialogTemplate& data = *dialog.dialogTemplate();
    EXPECT_EQ(WindowText(window), data.caption);
    EXPECT_EQ(ClassNameOf(window), testing_support::kDialogClass);
    RECT client{};
    GetClientRect(window, &client);
    // The template gives its size in dialog units, which depend on the dialog's font, so the
    // window itself has to convert them. The size is that of the client area, without the frame.
    RECT size{0, 0, data.width, data.height};
    MapDialogRect(window, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    std::vector<HWND> children;
    // The dialog manager creates the controls in the template's order, and this walk returns them
    // in that same order. This is why child i can be compared with control i below, once the
    // counts agree.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    ASSERT_EQ(children.size(), data.controls.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ControlTemplate& control = data.controls[i];
        HWND child = children[i];
        SCOPED_TRACE(std::to_string(GetParam()) + " control " + std::to_string(i));
        EXPECT_EQ(GetDlgCtrlID(child), control.id);
        EXPECT_EQ(ClassNameOf(child), ExpectedClass(control.kind));
        // The dialog manager maps the position and the size each on its own, so the far edge is their sum.
        RECT mapped{control.x, control.y, control.width, control.height};
        MapDialogRect(window, &mapped);
        // Rounding makes this matter. At 6 pixels to 4 units, with halves rounded up, x = 3 and
        // width = 3 become 5 pixels each and the edge lies at 10; converting the edge 6 directly
        // would give 9.
        const RECT expected{mapped.left, mapped.top, mapped.left + mapped.right, mapped.top + mapped.bottom};
        const RECT placed = ClientRectOf(window, child);
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        // A static control with an icon takes its size from the icon, so its place is not
        // compared; instead it must be of the icon type and have an icon loaded.
        if (control.kind != ControlKind::Icon) {
            EXPECT_EQ(placed.left, expected.left);
            EXPECT_EQ(placed.top, expected.top);
            EXPECT_EQ(placed.right, expected.right);
            EXPECT_EQ(placed.bottom, expected.bottom);
            EXPECT_EQ(WindowText(child), control.text);
        } else {
            EXPECT_EQ(style & SS_TYPEMASK, SS_ICON);
            EXPECT_NE(SendMessageA(child, STM_GETICON, 0, 0), 0) << "icon " << control.iconId;
        }
        // The style bit is read rather than IsWindowVisible, which would also depend on whether
        // the dialog itself is shown.
        EXPECT_EQ((style & WS_VISIBLE) != 0, control.IsVisible());
        EXPECT_EQ((style & WS_TABSTOP) != 0, control.IsTabStop());
        // The dialog manager draws a bordered control's frame sunken, as the client edge.
        const LONG exStyle = GetWindowLongA(child, GWL_EXSTYLE);
        EXPECT_EQ((style & WS_BORDER) != 0 || (exStyle & WS_EX_CLIENTEDGE) != 0, control.HasBorder());
        EXPECT_EQ((style & WS_GROUP) != 0, (control.styles & kStyleGroup) != 0);
        if (control.kind == ControlKind::DefaultPushButton) {
            EXPECT_EQ(style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        }
        if (control.kind == ControlKind::StaticText) {
            EXPECT_NE(style & SS_NOPREFIX, 0) << "an ampersand in a path is shown";
        }
        if (control.kind == ControlKind::ListView) {
            // Both masks are needed: a list without these bits would be in icon view and aligned
            // to the top.
            EXPECT_EQ(style & (LVS_TYPEMASK | LVS_ALIGNMASK), LVS_REPORT | LVS_ALIGNLEFT);
        }
    }
    dialog.EndDialog(kIdCancel);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachTemplate, TemplateDialogs, ::testing::Values(kDialogMain, kDialogAbout, kDialogSetPath));

// The bits in style and exStyle must all be set, and none of those in absentStyle.
struct FrameCase {
    int templateId;
    LONG style;
    LONG absentStyle;
    LONG exStyle;
};

TEST(TemplateDialog, FramesAreThoseTheirTemplatesAskFor)
{
    const FrameCase cases[] = {
        {kDialogMain, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, DS_MODALFRAME,
         WS_EX_APPWINDOW},
        {kDialogAbout, WS_CAPTION, WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW | WS_EX_STATICEDGE},
        {kDialogSetPath, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_THICKFRAME | WS_MAXIMIZEBOX, WS_EX_DLGMODALFRAME},
    };
    for (const FrameCase& frame : cases) {
        RecordingDialog dialog(frame.templateId);
        ASSERT_TRUE(dialog.Create());
        const LONG style = GetWindowLongA(dialog.GetSafeHwnd(), GWL_STYLE);
        const LONG exStyle = GetWindowLongA(dialog.GetSafeHwnd(), GWL_EXSTYLE);
        // Compared with the whole mask and not just with zero, because WS_CAPTION consists of two
        // bits and one of them alone is only a border.
        EXPECT_EQ(style & frame.style, frame.style) << frame.templateId;
        EXPECT_EQ(style & frame.absentStyle, 0) << frame.templateId;
        EXPECT_EQ(exStyle & frame.exStyle, frame.exStyle) << frame.templateId;
        dialog.EndDialog(kIdCancel);
    }
}

TEST(TemplateDialog, CentredTemplateOpensInTheMiddleOfTheScreen)
{
    RecordingDialog dialog(kDialogAbout);
    ASSERT_TRUE(dialog.Create());
    RECT window{};
    GetWindowRect(dialog.GetSafeHwnd(), &window);
    // The size member has to be set or GetMonitorInfoA fails. The work area is used because it
    // leaves out the taskbar.
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoA(MonitorFromWindow(dialog.GetSafeHwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // One pixel of difference is allowed, since an odd size cannot be centred exactly.
    EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
    dialog.EndDialog(kIdCancel);
}

// Nothing placed these dialogs: each opens centred on its owner, or on the work area when it has none to show on,
// and inside the work area all the same.
TEST(TemplateDialog, DialogOpensCentredOnItsOwnerOrTheWorkArea)
{
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    // 700 by 500 pixels with its middle at (410, 300), which is an ordinary place for an owner.
    const RECT owner{60, 50, 760, 550};
    // An owner at the work area's bottom right corner, mostly beyond it.
    const RECT cornered{work.right - 150, work.bottom - 100, work.right + 300, work.bottom + 300};
    // The cornered owner has its middle 75 to the right of the work area and 100 below it. A
    // dialog centred there would be off the work area, so it must be moved back until its right
    // and bottom edges touch the area's.
    const struct {
        const char* what;
        int templateId;
        std::optional<RECT> owner;
        bool ownerShown;
        // Centred on this, or else in the work area's bottom right corner.
        std::optional<RECT> centredOn;
    } cases[] = {
        {"the first-start prompt", kDialogSetPath, std::nullopt, false, work},
        {"the first main window", kDialogMain, std::nullopt, false, work},
        {"the set-path dialog", kDialogSetPath, owner, true, owner},
        {"the About box", kDialogAbout, owner, true, owner},
        {"a dialog of a hidden owner", kDialogSetPath, owner, false, work},
        {"the About box of a window in the corner", kDialogAbout, cornered, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the dialog, so the owner window is still there when the dialog object is
        // destroyed.
        std::optional<TestWindow> ownerWindow;
        if (c.owner) {
            ownerWindow.emplace(100, 100, c.ownerShown);
            SetWindowPos(ownerWindow->get(), nullptr, c.owner->left, c.owner->top, c.owner->right - c.owner->left,
                         c.owner->bottom - c.owner->top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        RecordingDialog dialog(c.templateId, ownerWindow ? ownerWindow->get() : nullptr);
        ASSERT_TRUE(dialog.Create());
        RECT window{};
        GetWindowRect(dialog.GetSafeHwnd(), &window);
        if (c.centredOn) {
            // The sum of two edges is twice the middle, so nothing is lost by halving. A dialog
            // 301 wide on the owner from 60 to 760 may run from 259 to 560: the sum 819 against
            // 820 is within the tolerance.
            EXPECT_NEAR(window.left + window.right, c.centredOn->left + c.centredOn->right, 1);
            EXPECT_NEAR(window.top + window.bottom, c.centredOn->top + c.centredOn->bottom, 1);
        } else {
            EXPECT_EQ(window.right, work.right);
            EXPECT_EQ(window.bottom, work.bottom);
        }
        dialog.EndDialog(kIdCancel);
    }

    // A dialog that placed itself while it set up keeps its place.
    RecordingDialog placed(kDialogSetPath);
    // Has to be set before Create, because OnInitDialog reads it while the window is being made.
    placed.placeAt = POINT{23, 17};
    ASSERT_TRUE(placed.Create());
    RECT window{};
    GetWindowRect(placed.GetSafeHwnd(), &window);
    EXPECT_EQ(window.left, 23);
    EXPECT_EQ(window.top, 17);
    placed.EndDialog(kIdCancel);
}

TEST(TemplateDialog, UnknownTemplateCannotBeCreated)
{
    RecordingDialog dialog(4242);
    // A modal run reports the failure as -1 and Create reports it as false. Neither may call a
    // handler, as there was no window.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create());
    EXPECT_TRUE(dialog.events.empty());
}

// A button's click, a shortcut's command (no control) and a menu's all reach the table; an edit's notification
// with the same number does not.
TEST(TemplateDialog, ClicksShortcutsAndMenusReachTheCommandTable)
{
    RecordingDialog dialog(kDialogSetPath);
    // The edit gets a handler too, so that a notification wrongly taken for a command would be
    // recorded and fail the comparison.
    for (const int command : {kIdBrowse, kIdPathEdit, kIdSet})
        dialog.SetCommandHandler(command, [&dialog, command] { dialog.commands.push_back(command); });
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.GetSafeHwnd();

    testing_support::Click(dialog.Control(kIdBrowse));
    // The high word of a command is 1 for a shortcut and 0 for a menu, with no control handle in
    // either case. The edit's notification further down has EN_CHANGE there and passes its handle.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdSet, 1), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdBrowse, 0), 0);
    SetWindowTextA(dialog.Control(kIdPathEdit), "typed");
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdPathEdit, EN_CHANGE),
                 reinterpret_cast<LPARAM>(dialog.Control(kIdPathEdit)));

    EXPECT_EQ(dialog.commands, (std::vector<int>{kIdBrowse, kIdSet, kIdBrowse}));
    EXPECT_NE(dialog.GetSafeHwnd(), nullptr) << "Set has a handler of its own, so it ends nothing";
    dialog.EndDialog(kIdCancel);
}

// act gets the dialog's window once it is open and has to bring about its end; okRan says whether
// OnOK is expected on the way.
struct EndCase {
    const char* what;
    int templateId;
    std::function<void(HWND)> act;
    INT_PTR result;
    bool okRan;
};

// Command 1 without a handler runs OnOK, which ends the run with kIdOk; Escape and the close box run command 2.
TEST(TemplateDialog, ModalRunEndsWithTheResultOfItsEndingCommand)
{
    const EndCase cases[] = {
        {"the default button", kDialogSetPath,
         [](HWND dialog) { testing_support::Click(GetDlgItem(dialog, kIdSet)); }, kIdOk, true},
        {"Enter", kDialogSetPath, [](HWND) { testing_support::PressKey(VK_RETURN); }, kIdOk, true},
        {"Escape", kDialogSetPath, [](HWND) { testing_support::PressKey(VK_ESCAPE); }, kIdCancel, false},
        {"the close box", kDialogSetPath, [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
         kIdCancel, false},
        {"Cancel", kDialogSetPath, [](HWND dialog) { testing_support::Click(GetDlgItem(dialog, kIdCancelButton)); },
         kIdCancel, false},
    };
    for (const EndCase& end : cases) {
        RecordingDialog dialog(end.templateId);
        // DoModal returns only when the dialog has ended, so the action that ends it must be
        // waiting before the call.
        const testing_support::ExpectedWindow answer(end.what, testing_support::kDialogClass,
                                                     FindDialogTemplate(end.templateId)->caption, end.act);
        EXPECT_EQ(dialog.DoModal(), end.result) << end.what;
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << end.what;
        // Each run must give "init" first and "destroy" last, with "ok" in between only when the
        // run ended through OnOK.
        const std::vector<std::string> expected =
            end.okRan ? std::vector<std::string>{"init", "ok", "destroy"} : std::vector<std::string>{"init", "destroy"};
        EXPECT_EQ(dialog.events, expected) << end.what;
    }
}

// Texts in the ANSI code page's upper half come back byte for byte; the Set path dialog's edit is exchanged both ways.
TEST(TemplateDialog, DataExchangeMovesEightBitTextsBothWays)
{
    RecordingDialog dialog(kDialogSetPath);
    // Set before Create, since the exchange during set-up is what brings it into the edit.
    dialog.text = "D:\\Spiele\\K\xE4rnt\xE9n & Co \xA9 2004";
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(WindowText(dialog.Control(kIdPathEdit)), dialog.text) << "shown at set-up";

    SetWindowTextA(dialog.Control(kIdPathEdit), "C:\\Jeux\\Quake III\\kestro");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.text, "C:\\Jeux\\Quake III\\kestro");

    // An empty text must clear the edit and not be passed over as nothing to show.
    dialog.text = "";
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(WindowText(dialog.Control(kIdPathEdit)), "");

    std::string missing = "kept";
    // For an id the dialog has no control for, the exchange must leave the variable as it was and
    // not empty it.
    dialog.ExchangeText(true, 4242, missing);
    EXPECT_EQ(missing, "kept");
    dialog.EndDialog(kIdCancel);
}

TEST(TemplateDialog, ModelessDialogRunsOnDestroyWithItsWindowOnce)
{
    RecordingDialog dialog(kDialogMain);
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.GetSafeHwnd();
    // Without a modal run EndDialog destroys the window at once, so its handle is already invalid
    // on the next line.
    dialog.EndDialog(kIdOk);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "destroy"}));
    // With no window left, a second call must do nothing: no further event is logged.
    dialog.EndDialog(kIdOk);
    EXPECT_EQ(dialog.events.size(), 2u);
}

TEST(TemplateDialog, WindowStillOpenGoesWithTheObjectWithoutItsHandlers)
{
    HWND window = nullptr;
    // The log lives outside the braces, because the dialog's own events vector is gone when it is
    // checked.
    std::vector<std::string> events;
    {
        RecordingDialog dialog(kDialogAbout);
        dialog.log = &events;
        ASSERT_TRUE(dialog.Create());
        window = dialog.GetSafeHwnd();
    }
    EXPECT_FALSE(IsWindow(window));
    // The destructor closes the window, but by then the RecordingDialog part no longer exists, so
    // its OnDestroy is not reached and "init" stays the only entry. Code that must run at the
    // close needs EndDialog before the object goes.
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
}

}  // namespace
