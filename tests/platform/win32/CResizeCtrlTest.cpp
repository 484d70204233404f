// The layout kit on a real window laid out like the main dialog: the controls follow the window by their shares,
// the grip is drawn and sizes the window from its corner, the window keeps its minimum size, and the kit lets the
// window go when asked, at the window's end and at its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win32/CResizeCtrl.h"
#include "support/win32/ClientPicture.h"
#include "support/win32/MessagePump.h"
#include "support/win32/TestWindow.h"

// Found by GoogleTest only beside the system's types.
static bool operator==(const RECT& a, const RECT& b)
{
    // EqualRect returns a BOOL, which is an int, hence the comparison with FALSE.
    return EqualRect(&a, &b) != FALSE;
}

static bool operator!=(const RECT& a, const RECT& b)
{
    return !(a == b);
}

static bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

static void PrintTo(const RECT& r, std::ostream* os)
{
    *os << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

static void PrintTo(const SIZE& s, std::ostream* os)
{
    *os << s.cx << " x " << s.cy;
}

namespace {

using testing_support::CaptureClient;
using testing_support::ClientPicture;
using testing_support::DifferingArea;
using testing_support::PumpUntil;
using testing_support::TestWindow;

// Takes a width and height where RECT holds edges, with right and bottom just outside: At(11, 11,
// 453, 265) is {11, 11, 464, 276}.
RECT At(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// A control's rectangle in its parent's client coordinates.
RECT ChildRect(HWND control)
{
    // GetWindowRect answers in screen coordinates. The rectangle is passed on as two points, its
    // corners, and both are moved into the parent's client area.
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The outer size with borders and caption. SetWindowPos takes this size too, so the tests add
// their changes to it and not to the client size.
SIZE FrameSize(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// A client rectangle starts at 0, 0, so its right and bottom are already the width and height.
SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// What a hit test at a client point of `window` answers.
LRESULT HitTest(HWND window, POINT client)
{
    // WM_NCHITTEST carries screen coordinates. The point is a copy, so converting it leaves the
    // caller's own unchanged.
    ClientToScreen(window, &client);
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
}

// The pixels of a rectangle of the window's client area as they are on the screen.
std::vector<COLORREF> Pixels(HWND window, const RECT& rect)
{
    // Collected row by row from the top left, the same order as in Expected, so the two vectors
    // can be compared directly.
    std::vector<COLORREF> pixels;
    const HDC dc = GetDC(window);
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(window, dc);
    return pixels;
}

// The pixels that the system draws for a size grip of that rectangle's size, or a plain dialog background.
std::vector<COLORREF> Expected(const RECT& rect, bool grip)
{
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Made to match the screen and not the memory context, which starts out with a monochrome
    // bitmap and would give a black and white one.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ former = SelectObject(dc, bitmap);
    RECT square{0, 0, width, height};
    // The background is filled first because the grip is drawn on it, and because this is the
    // whole picture when no grip is wanted.
    FillRect(dc, &square, GetSysColorBrush(COLOR_BTNFACE));
    if (grip)
        DrawFrameControl(dc, &square, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    // A bitmap cannot be deleted while it is selected into a context, so the former one goes back
    // first.
    SelectObject(dc, former);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The main dialog's controls at its usual size in pixels, each captioned, so that a picture shows it.
struct MainDialogControls {
    HWND list = nullptr;
    HWND path = nullptr;
    HWND quit = nullptr;
    HWND setPath = nullptr;
    HWND save = nullptr;
    // Neither visible nor registered with the kit, so it must stay where it was put when the
    // window grows.
    HWND hidden = nullptr;
};

// Gives `window` (of 564 x 301) the main dialog's controls and attaches the kit, registering them as the dialog does.
bool LayOutLikeTheMainDialog(const TestWindow& window, CResizeCtrl& resizer, MainDialogControls& controls)
{
    // AddChild gives the handle and the caption is set afterwards. Controls are visible unless the
    // caller says otherwise.
    const auto add = [&window](int number, const RECT& rect, const char* text, bool visible = true) {
        const HWND control = window.AddChild(number, rect, visible);
        SetWindowTextA(control, text);
        return control;
    };
    controls.list = add(1002, At(11, 11, 453, 265), "");
    controls.path = add(1003, At(11, 283, 467, 13), "C:\\Games\\Quake III Arena\\kestro");
    controls.quit = add(1, At(477, 11, 77, 26), "Quit");
    controls.setPath = add(1001, At(477, 258, 77, 18), "Set Path");
    controls.save = add(1004, At(477, 232, 77, 20), "Save Records");
    controls.hidden = add(1006, At(477, 47, 77, 31), "COPY", false);
    // The kit has to be attached before controls can be added, since Add refuses while there is no
    // window.
    if (!resizer.Create(window.get()))
        return false;
    resizer.SetGripEnabled(true);
    // The four numbers are the percentages of the window's growth that go to left, top, width and
    // height. The list takes all growth in its size (0, 0, 100, 100), while Quit only moves right
    // (100, 0, 0, 0). The chain stops at the first control refused.
    const bool added = resizer.Add(1002, 0, 0, 100, 100) && resizer.Add(1003, 0, 100, 100, 0) &&
                       resizer.Add(1, 100, 0, 0, 0) && resizer.Add(1001, 100, 100, 0, 0) &&
                       resizer.Add(1004, 100, 100, 0, 0);
    // Takes the window's present size as the minimum, so it has to be called before any resize.
    resizer.SetMinimumTrackingSize();
    return added;
}

// Paints whatever the window and its controls have left to paint, now.
void PaintPending(HWND window)
{
    testing_support::PumpPendingMessages();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A window laid out like the main dialog at its usual size in pixels, shown, with the kit attached and its controls
// registered as the dialog registers them.
class ResizeCtrlWindow : public ::testing::Test, protected MainDialogControls {
protected:
    void SetUp() override
    {
        ASSERT_NE(window.get(), nullptr);
        // Taken before the kit is attached, as the size that the minimum is later compared with.
        m_startFrame = FrameSize(window.get());
        ASSERT_TRUE(LayOutLikeTheMainDialog(window, resizer, *this));
    }

    // The changes are to the outer size. As the borders stay the same, the client area grows or
    // shrinks by the same amount.
    void ResizeBy(int dx, int dy) const
    {
        const SIZE frame = FrameSize(window.get());
        SetWindowPos(window.get(), nullptr, 0, 0, frame.cx + dx, frame.cy + dy, SWP_NOMOVE | SWP_NOZORDER);
    }

    // Declared before the kit, so at the end of a test the kit is destroyed first, while the
    // window still exists.
    TestWindow window{564, 301};
    CResizeCtrl resizer;
    SIZE m_startFrame{};
};

TEST_F(ResizeCtrlWindow, WiderAndTallerWindowMovesTheRegisteredControls)
{
    ResizeBy(40, 30);
    // 564 + 40 and 301 + 30. Checked first, because the expected rectangles below rest on this
    // growth.
    ASSERT_EQ(ClientSize(window.get()), (SIZE{604, 331}));
    EXPECT_EQ(ChildRect(list), At(11, 11, 493, 295));
    EXPECT_EQ(ChildRect(path), At(11, 313, 507, 13));
    EXPECT_EQ(ChildRect(quit), At(517, 11, 77, 26));
    EXPECT_EQ(ChildRect(setPath), At(517, 288, 77, 18));
    EXPECT_EQ(ChildRect(save), At(517, 262, 77, 20));
    // Was never registered and so keeps its first place, although the controls around it have
    // moved.
    EXPECT_EQ(ChildRect(hidden), At(477, 47, 77, 31));
}

TEST_F(ResizeCtrlWindow, OddResizesAndBackOrAMinimiseAndRestoreGiveTheStartLayout)
{
    const RECT listAtStart = ChildRect(list);
    const RECT pathAtStart = ChildRect(path);
    // Together the steps add 146 to the width and 94 to the height. No running total falls below
    // zero, so the minimum size never cuts a step short.
    const int steps[][2] = {{7, 3}, {13, 19}, {-5, 1}, {101, 77}, {-3, -11}, {33, 5}};
    for (const auto& step : steps) ResizeBy(step[0], step[1]);
    // Makes sure that the steps had an effect; otherwise the return to the start would prove
    // nothing.
    EXPECT_NE(ChildRect(list), listAtStart);
    // Back in reverse, so the window never goes below its minimum size.
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) ResizeBy(-(*step)[0], -(*step)[1]);
    EXPECT_EQ(ClientSize(window.get()), (SIZE{564, 301}));
    EXPECT_EQ(ChildRect(list), listAtStart);
    EXPECT_EQ(ChildRect(path), pathAtStart);

    // A minimised window has next to no client area. Whatever the kit does with that size,
    // restoring must give the start layout again.
    ShowWindow(window.get(), SW_MINIMIZE);
    ASSERT_TRUE(PumpUntil([this] { return IsIconic(window.get()) != FALSE; }));
    ShowWindow(window.get(), SW_RESTORE);
    ASSERT_TRUE(PumpUntil([this] { return IsIconic(window.get()) == FALSE; }));
    EXPECT_EQ(ClientSize(window.get()), (SIZE{564, 301}));
    EXPECT_EQ(ChildRect(list), listAtStart);
    EXPECT_EQ(ChildRect(path), pathAtStart);
    EXPECT_EQ(ChildRect(save), At(477, 232, 77, 20));
}

TEST_F(ResizeCtrlWindow, WindowCannotBeMadeSmallerThanAtSetUp)
{
    // Starts at zero, so the sizes checked below must have been filled in by the answer to the
    // message.
    MINMAXINFO info{};
    SendMessageA(window.get(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, m_startFrame.cx);
    EXPECT_EQ(info.ptMinTrackSize.y, m_startFrame.cy);

    SetWindowPos(window.get(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(FrameSize(window.get()), m_startFrame);
    // Each direction is limited by itself: the width asked for is one too small and stays, while
    // the height still grows by 25.
    ResizeBy(-1, 25);
    EXPECT_EQ(FrameSize(window.get()), (SIZE{m_startFrame.cx, m_startFrame.cy + 25}));
}

TEST_F(ResizeCtrlWindow, HitTestInTheGripSizesTheWindowFromItsBottomRightCorner)
{
    // The grip is as wide as a vertical scroll bar and as high as a horizontal one, so the
    // expected square follows the system's settings.
    const RECT grip{564 - GetSystemMetrics(SM_CXVSCROLL), 301 - GetSystemMetrics(SM_CYHSCROLL), 564, 301};
    EXPECT_EQ(resizer.GripRect(), grip);
    EXPECT_EQ(HitTest(window.get(), {grip.left, grip.top}), HTBOTTOMRIGHT);
    // Right and bottom lie just outside the rectangle, so 563, 300 is the last pixel of the client
    // area.
    EXPECT_EQ(HitTest(window.get(), {563, 300}), HTBOTTOMRIGHT);
    // One pixel to the left of the grip, and next one above it, the hit test must already be an
    // ordinary client hit.
    EXPECT_EQ(HitTest(window.get(), {grip.left - 1, 300}), HTCLIENT);
    EXPECT_EQ(HitTest(window.get(), {563, grip.top - 1}), HTCLIENT);

    ResizeBy(40, 30);
    EXPECT_EQ(HitTest(window.get(), {603, 330}), HTBOTTOMRIGHT);
    // The former corner is well inside the grown window, so the grip's area must have moved along
    // with the edge.
    EXPECT_EQ(HitTest(window.get(), {563, 300}), HTCLIENT);
    resizer.SetGripEnabled(false);
    EXPECT_EQ(HitTest(window.get(), {603, 330}), HTCLIENT);
}

// Each case's steps are taken one after the other, the window painted after each; the window must then look as one
// shown at its last size from the start: no control left out, painted over or drawn over another.
TEST(ResizeCtrl, ResizedWindowLooksAsAWindowShownAtThatSize)
{
    // A change of the frame's size, or a maximise.
    struct Step {
        int dx;
        int dy;
        bool maximise = false;
    };
    constexpr Step kMaximise{0, 0, true};
    // The shrinking cases end above the start size: 150 - 130 and 120 - 100 leave 20 each way, and
    // 40 - 4 x 9 leaves 4. The minimum size therefore never interferes.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"grown", {{150, 120}}},
        {"grown in width only", {{90, 0}}},
        {"grown in height only", {{0, 45}}},
        {"grown, then shrunk", {{150, 120}, {-130, -100}}},
        {"shrunk a little at a time", {{40, 40}, {-9, -9}, {-9, -9}, {-9, -9}, {-9, -9}}},
        {"maximised", {kMaximise}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept outside the block below, so that the first window is gone before the one it is
        // compared with is shown.
        ClientPicture resized;
        SIZE frame{};
        bool maximised = false;
        {
            TestWindow window(564, 301);
            CResizeCtrl resizer;
            MainDialogControls controls;
            ASSERT_TRUE(LayOutLikeTheMainDialog(window, resizer, controls));
            // Gives the window a complete picture before the first step, so that old pixels are
            // there to be left behind or drawn over.
            PaintPending(window.get());
            for (const Step& step : c.steps) {
                // Only the last step counts here, since the second window is shown once, in the
                // final state.
                maximised = step.maximise;
                if (maximised) {
                    ShowWindow(window.get(), SW_MAXIMIZE);
                } else {
                    const SIZE now = FrameSize(window.get());
                    SetWindowPos(window.get(), nullptr, 0, 0, now.cx + step.dx, now.cy + step.dy,
                                 SWP_NOMOVE | SWP_NOZORDER);
                }
                PaintPending(window.get());
            }
            resized = CaptureClient(window.get());
            // The size that was really reached is read back, and the second window is given
            // exactly that.
            frame = FrameSize(window.get());
        }

        // Created hidden, so that it is laid out and brought to its final size before it is
        // painted for the first time.
        TestWindow fresh(564, 301, false);
        CResizeCtrl resizer;
        MainDialogControls controls;
        ASSERT_TRUE(LayOutLikeTheMainDialog(fresh, resizer, controls));
        if (!maximised)
            SetWindowPos(fresh.get(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
        ShowWindow(fresh.get(), maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        PaintPending(fresh.get());
        const ClientPicture expected = CaptureClient(fresh.get());
        // An empty picture would mean that nothing was captured, and comparing it would say
        // nothing about the layout.
        ASSERT_FALSE(expected.pixels.empty());
        EXPECT_EQ(DifferingArea(resized, expected), RECT{});
    }
}

// Without controls in the way, so that every pixel of the grip's squares is the window's own.
TEST(ResizeCtrl, GripIsDrawnInTheCornerAndItsFormerPlaceIsPlainAgain)
{
    TestWindow window(300, 200);
    CResizeCtrl resizer;
    ASSERT_TRUE(resizer.Create(window.get()));
    resizer.SetGripEnabled(true);
    // Marks the whole client area and erases it, so this first picture does not depend on what was
    // painted before.
    const auto paint = [&window] {
        RedrawWindow(window.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        testing_support::PumpPendingMessages();
    };
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    const RECT grip{300 - width, 200 - height, 300, 200};
    paint();
    EXPECT_EQ(Pixels(window.get(), grip), Expected(grip, true));

    // Only what the kit has repainted changes: the grown window paints none of its former client area itself.
    const SIZE frame = FrameSize(window.get());
    SetWindowPos(window.get(), nullptr, 0, 0, frame.cx + 40, frame.cy + 30, SWP_NOMOVE | SWP_NOZORDER);
    // Only waiting messages are handled here. The paint helper is not used, as it would mark
    // everything and hide a corner the kit forgot.
    testing_support::PumpPendingMessages();
    // The client area is now 340 x 230, so the grip's square has moved by 40 and 30.
    const RECT moved{340 - width, 230 - height, 340, 230};
    EXPECT_EQ(Pixels(window.get(), moved), Expected(moved, true));
    // Where the grip used to be there must be plain background again, or a second grip would stay
    // inside the window.
    EXPECT_EQ(Pixels(window.get(), grip), Expected(grip, false));

    resizer.SetGripEnabled(false);
    // Switching the grip off has to mark its square for painting by itself, because nothing else
    // here asks for it.
    testing_support::PumpPendingMessages();
    EXPECT_EQ(Pixels(window.get(), moved), Expected(moved, false));
}

TEST_F(ResizeCtrlWindow, MaximisedWindowHasNoGrip)
{
    ShowWindow(window.get(), SW_MAXIMIZE);
    ASSERT_TRUE(PumpUntil([this] { return IsZoomed(window.get()) != FALSE; }));
    const RECT grip = resizer.GripRect();
    // An empty rectangle stands for no grip, although the grip is still enabled.
    EXPECT_TRUE(IsRectEmpty(&grip));
    const SIZE client = ClientSize(window.get());
    // Asks only that the corner does not size the window, and leaves open which other answer is
    // given.
    EXPECT_NE(HitTest(window.get(), {client.cx - 1, client.cy - 1}), HTBOTTOMRIGHT);

    ShowWindow(window.get(), SW_RESTORE);
    ASSERT_TRUE(PumpUntil([this] { return IsZoomed(window.get()) == FALSE; }));
    // The grip returns with the normal size, without being enabled again.
    EXPECT_EQ(HitTest(window.get(), {563, 300}), HTBOTTOMRIGHT);
    EXPECT_EQ(ChildRect(list), At(11, 11, 453, 265));
}

TEST_F(ResizeCtrlWindow, ResizeArrivingWhileABatchIsAppliedIsIgnored)
{
    // A control that grows the window again while it is being moved.
    class Regrow : public CSubclassWnd {
    public:
        explicit Regrow(HWND parent) : m_hParent(parent) {}
        bool m_bDone = false;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The flag is set before the resize. Should the kit size the list again from within
            // that call, this branch is not entered a second time and cannot go on forever.
            if (message == WM_SIZE && !m_bDone) {
                m_bDone = true;
                const SIZE frame = FrameSize(m_hParent);
                SetWindowPos(m_hParent, nullptr, 0, 0, frame.cx + 10, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
            }
            return CSubclassWnd::WindowProc(message, wParam, lParam);
        }

    private:
        HWND m_hParent;
    } regrow(window.get());
    ASSERT_TRUE(regrow.HookWindow(list));

    ResizeBy(40, 0);
    EXPECT_TRUE(regrow.m_bDone);
    // 564 + 40 from the test and 10 from the hook: the window itself does take the second resize.
    EXPECT_EQ(ClientSize(window.get()).cx, 614);
    // The list has followed only the first 40, from 453 to 493, because the other 10 came in the
    // middle of the batch.
    EXPECT_EQ(ChildRect(list), At(11, 11, 493, 265));
    // The next resize takes the ignored one in.
    ResizeBy(1, 0);
    // Now 51 wider than at the start, so 453 + 51 = 504. This works only if the layout is reckoned
    // from the start size and not from the last change.
    EXPECT_EQ(ChildRect(list), At(11, 11, 504, 265));
}

TEST_F(ResizeCtrlWindow, RefusesControlsThatAreNoChildrenOrWhoseSharesAreOutOfBounds)
{
    TestWindow other(50, 50, false);
    // A child of the list and so not a direct child of the window. It is destroyed together with
    // the list.
    const HWND grandchild = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 5, 5, list, nullptr, nullptr, nullptr);
    EXPECT_FALSE(resizer.Add(4242, 0, 0, 0, 0));
    EXPECT_FALSE(resizer.Add(static_cast<HWND>(nullptr), 0, 0, 0, 0));
    EXPECT_FALSE(resizer.Add(other.get(), 0, 0, 0, 0));
    EXPECT_FALSE(resizer.Add(grandchild, 0, 0, 0, 0));
    // Left and width share the same growth and may not take more than all of it: 50 + 51 is 101.
    EXPECT_FALSE(resizer.Add(1006, 50, 0, 51, 0));
    // A single share above 100 is refused, and so is the negative one on the next line.
    EXPECT_FALSE(resizer.Add(1006, 0, 0, 0, 101));
    EXPECT_FALSE(resizer.Add(1006, -1, 0, 0, 0));
    // The same control is taken with shares in range, so the refusals above were due to the
    // numbers.
    EXPECT_TRUE(resizer.Add(hidden, 0, 0, 0, 0));
}

TEST_F(ResizeCtrlWindow, DetachedKitMovesNothingAndGivesTheWindowBack)
{
    resizer.Detach();
    EXPECT_FALSE(resizer.IsAttached());
    // The window procedure must be the window's own again, with nothing of the kit left in front
    // of it.
    EXPECT_EQ(GetWindowLongPtrA(window.get(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(TestWindow::Procedure()));
    ResizeBy(40, 30);
    // The window has grown, yet the list keeps its size although it had been registered.
    EXPECT_EQ(ChildRect(list), At(11, 11, 453, 265));
    // This is the corner pixel of the 604 x 331 client area, which sized the window while the kit
    // was attached.
    EXPECT_EQ(HitTest(window.get(), {603, 330}), HTCLIENT);
    EXPECT_FALSE(resizer.Add(1002, 0, 0, 100, 100));
}

TEST_F(ResizeCtrlWindow, KitLetsTheWindowGoAtItsDestroyAfterTheWindowHadIt)
{
    bool attachedWhenTheWindowWasDestroyed = false;
    // Notes whether the kit is still attached when WM_DESTROY reaches the window, and answers with
    // no result of its own for each message.
    window.m_onMessage = [this, &attachedWhenTheWindowWasDestroyed](UINT message, WPARAM,
                                                                    LPARAM) -> std::optional<LRESULT> {
        if (message == WM_DESTROY)
            attachedWhenTheWindowWasDestroyed = resizer.IsAttached();
        return std::nullopt;
    };
    // Returns only after WM_DESTROY has been handled, so both states can be checked straight away.
    DestroyWindow(window.get());
    EXPECT_TRUE(attachedWhenTheWindowWasDestroyed);
    EXPECT_FALSE(resizer.IsAttached());
    // The function refers to a local of this test, while the window belongs to the fixture and
    // lives longer.
    window.m_onMessage = nullptr;
}

TEST(ResizeCtrl, WindowOutlivingTheKitKeepsItsLayoutAndItsProcedure)
{
    TestWindow window(200, 100);
    const HWND child = window.AddChild(5, At(10, 10, 50, 20));
    {
        // Ends with the block while the window is still open, so that its destructor alone has to
        // undo the hooking.
        CResizeCtrl resizer;
        ASSERT_TRUE(resizer.Create(window.get()));
        resizer.SetGripEnabled(true);
        resizer.SetMinimumTrackingSize();
        ASSERT_TRUE(resizer.Add(5, 0, 0, 100, 0));
    }
    EXPECT_EQ(GetWindowLongPtrA(window.get(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(TestWindow::Procedure()));
    const SIZE frame = FrameSize(window.get());
    // Ten lower than at the start: this would be held back if the minimum size set in the block
    // were still in force.
    SetWindowPos(window.get(), nullptr, 0, 0, frame.cx + 60, frame.cy - 10, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ClientSize(window.get()), (SIZE{260, 90}));
    // Would be 110 wide if its full share of the 60 were still applied.
    EXPECT_EQ(ChildRect(child), At(10, 10, 50, 20));
}

TEST(ResizeCtrl, FindsControlsByTheirNumberAmongTheWindowsChildren)
{
    TestWindow window(200, 100, false);
    const HWND numbered = window.AddChild(1002, At(0, 0, 10, 10));
    EXPECT_EQ(CResizeCtrl::FindControl(window.get(), 1002), numbered);
    EXPECT_EQ(CResizeCtrl::FindControl(window.get(), 1003), nullptr);
    // Without a window there is nothing to search, and the answer is the same null as for an
    // unknown number.
    EXPECT_EQ(CResizeCtrl::FindControl(nullptr, 1002), nullptr);

    CResizeCtrl unattached;
    // The control is a real child of a real window, but this kit has no window yet to compare its
    // parent with.
    EXPECT_FALSE(unattached.Add(numbered, 0, 0, 0, 0));
    EXPECT_FALSE(unattached.Create(nullptr));
}

}  // namespace
