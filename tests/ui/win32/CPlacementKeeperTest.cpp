// The window's placement across runs, end to end on Win32: each run is a window of the test's own, hooked by the
// layout kit and the keeper as the main dialog hooks them, shown, moved by the test and destroyed, with the registry
// carrying the placement from one run to the next.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Profile.h"
#include "platform/win32/CResizeCtrl.h"
#include "support/win32/MessagePump.h"
#include "support/win32/TestWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/win32/CPlacementKeeper.h"

namespace {

using testing_support::PumpUntil;
using testing_support::TestWindow;

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "MainWndPos";

std::string PlacementText(const Rect& normal)
{
    return FormatPlacement({0, 1, {-1, -1}, {-1, -1}, normal}, kPlacementFormat);
}

Rect Frame(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

Rect NormalFrame(HWND window)
{
    WINDOWPLACEMENT record{};
    record.length = sizeof record;
    GetWindowPlacement(window, &record);
    const RECT& normal = record.rcNormalPosition;
    return {normal.left, normal.top, normal.right, normal.bottom};
}

void PlaceFrame(HWND window, const Rect& frame)
{
    SetWindowPos(window, nullptr, frame.left, frame.top, frame.Width(), frame.Height(), SWP_NOZORDER);
}

// A frame a little larger than the window as created, away from where it is created.
Rect MovedFrame(HWND window)
{
    const Rect created = Frame(window);
    return {30, 40, 30 + created.Width() + 60, 40 + created.Height() + 40};
}

// A hook in the window's chain that notes the paints it passes and runs the test's checks around WM_DESTROY.
class ChainProbe : public CSubclassWnd {
public:
    int m_nPaints = 0;
    Rect m_frameAtFirstPaint;
    std::function<void()> m_beforeDestroy;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT && m_nPaints++ == 0)
            m_frameAtFirstPaint = Frame(GetHookedWindow());
        if (message == WM_DESTROY && m_beforeDestroy)
            m_beforeDestroy();
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
};

class PlacementKeeperTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveProfile(); }
    void TearDown() override { RemoveProfile(); }

    static void RemoveProfile()
    {
        const std::string key = Profile::FilePath().substr(std::string("HKEY_CURRENT_USER\\").size());
        RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    }

    // One run of the program: the window is set up as the main dialog is (layout kit, then keeper), with `m_probe`
    // hooked before them so that it sits behind both; `whileShown` gets the window once its first paint and the
    // restore after it have been handled, and then the window is destroyed.
    void Run(const std::function<void(HWND)>& whileShown)
    {
        TestWindow window(564, 301, false);
        m_probe = std::make_unique<ChainProbe>();
        ASSERT_TRUE(m_probe->HookWindow(window.get()));
        CResizeCtrl resizer;
        ASSERT_TRUE(resizer.Create(window.get()));
        resizer.SetGripEnabled(true);
        resizer.SetMinimumTrackingSize();
        CPlacementKeeper::Create(window.get(), kEntry, kSection);
        ShowWindow(window.get(), SW_SHOWNORMAL);
        WaitForPaint(1);
        whileShown(window.get());
        DestroyWindow(window.get());
        EXPECT_FALSE(m_probe->IsHooked());
        m_probe.reset();
    }

    // Waits until the window has been painted `count` times.
    void WaitForPaint(int count) const
    {
        EXPECT_TRUE(PumpUntil([this, count] { return m_probe->m_nPaints >= count; })) << count << " paints";
    }

    // Paints the window once more.
    void Repaint(HWND window) const
    {
        const int paints = m_probe->m_nPaints;
        InvalidateRect(window, nullptr, TRUE);
        WaitForPaint(paints + 1);
    }

    std::unique_ptr<ChainProbe> m_probe;
};

TEST_F(PlacementKeeperTest, FirstRunOpensAsCreatedTriesOnceAndWritesTenNumbersAtClose)
{
    Rect atClose;
    Run([this, &atClose](HWND window) {
        EXPECT_EQ(Frame(window), m_probe->m_frameAtFirstPaint);
        // A value that turns up later is not looked at: the one attempt has been made.
        Profile::WriteString(kSection, kEntry, PlacementText(MovedFrame(window)));
        Repaint(window);
        EXPECT_EQ(Frame(window), m_probe->m_frameAtFirstPaint);
        atClose = Frame(window);
    });

    const std::string stored = Profile::GetString(kSection, kEntry);
    EXPECT_EQ(stored, PlacementText(atClose));
    WindowPlacement read;
    EXPECT_EQ(ScanPlacement(stored, kPlacementFormat, read), kPlacementFields);
}

TEST_F(PlacementKeeperTest, SecondRunTakesTheSavedRectangleAfterItsFirstPaintAndOnlyThen)
{
    Rect saved;
    Run([&saved](HWND window) {
        saved = MovedFrame(window);
        PlaceFrame(window, saved);
    });
    ASSERT_EQ(Profile::GetString(kSection, kEntry), PlacementText(saved));

    Run([this, saved](HWND window) {
        EXPECT_NE(m_probe->m_frameAtFirstPaint, saved);
        EXPECT_EQ(Frame(window), saved);
        EXPECT_FALSE(IsZoomed(window));

        const Rect moved{10, 10, 10 + saved.Width(), 10 + saved.Height()};
        PlaceFrame(window, moved);
        Repaint(window);
        EXPECT_EQ(Frame(window), moved);
    });
}

TEST_F(PlacementKeeperTest, StoredValueIsAppliedOnlyWhenReadWholeAndReachable)
{
    // The created frame, as a run without a stored value shows it.
    Rect created;
    Run([&created](HWND window) { created = Frame(window); });
    const Rect target{30, 40, 30 + created.Width() + 60, 40 + created.Height() + 40};
    const std::string numbers = std::to_string(target.left) + "," + std::to_string(target.top) + "," +
                                std::to_string(target.right) + "," + std::to_string(target.bottom);
    // The system's largest tracking size and the layout kit's smallest one hold for a stored frame too.
    const Rect largest{50, 60, 50 + GetSystemMetrics(SM_CXMAXTRACK), 60 + GetSystemMetrics(SM_CYMAXTRACK)};
    const Rect smallest{30, 40, 30 + created.Width(), 40 + created.Height()};

    const struct {
        std::string value;
        Rect frame;
    } cases[] = {
        {"0,1,-1,-1,-1,-1," + numbers, target},
        {"0, 1, -1, -1, -1, -1, " + numbers, target},
        {"0,1,-1,-1,-1,-1," + numbers + " and more", target},
        // A hidden window could never be closed: it is shown.
        {"0,0,-1,-1,-1,-1," + numbers, target},
        {"0,1,-1,-1,-1,-1,50,60,2147483647,2147483647", largest},
        {"0,1,-1,-1,-1,-1,30,40,130,90", smallest},
        {"", created},
        {"0,1,-1,-1", created},
        {"0,1,x,-1,-1,-1," + numbers, created},
        {"0 ,1,-1,-1,-1,-1," + numbers, created},
        {"0,1,-1,-1,-1,-1,400,300,400,700", created},
        {"0,1,-1,-1,-1,-1,300,300,900,300", created},
        {"0,1,-1,-1,-1,-1,-3000,-2000,-2000,-1500", created},
        // Some of the frame on the screen, but not the caption.
        {"0,1,-1,-1,-1,-1,-600,-300,100,100", created},
        {"0,1,-1,-1,-1,-1," + std::to_string(target.left) + ",-20," + std::to_string(target.right) + "," +
             std::to_string(target.bottom),
         created},
        // Stored minimised, it opens as a normal window.
        {"0,2,-1,-1,-1,-1," + numbers, target},
        {"0,7,-1,-1,-1,-1," + numbers, target},
        {"0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647", created},
    };
    for (const auto& c : cases) {
        Profile::WriteString(kSection, kEntry, c.value);
        Run([&c](HWND window) {
            EXPECT_EQ(Frame(window), c.frame) << c.value;
            EXPECT_TRUE(IsWindowVisible(window)) << c.value;
            EXPECT_FALSE(IsIconic(window)) << c.value;
        });
        WindowPlacement read;
        EXPECT_EQ(ScanPlacement(Profile::GetString(kSection, kEntry), kPlacementFormat, read), kPlacementFields)
            << "not overwritten at close: " << c.value;
    }

    // Minimised from the maximised state (the restore-to-maximised flag), it opens maximised.
    for (const std::string show : {"2,2,", "2,6,"}) {
        Profile::WriteString(kSection, kEntry, show + "-1,-1,-1,-1," + numbers);
        Run([&show, &target](HWND window) {
            EXPECT_TRUE(PumpUntil([window] { return IsZoomed(window) != FALSE; })) << show;
            EXPECT_EQ(NormalFrame(window), target) << show;
        });
    }
}

// A window closed maximised opens maximised; one closed minimised opens as a normal window, which a user sees start.
TEST_F(PlacementKeeperTest, MaximisedOrMinimisedCloseIsStoredAndTheNextRunOpensMaximisedOrNormal)
{
    const struct {
        int show;
        unsigned flags;
        unsigned showCmd;
        BOOL(WINAPI* isInState)(HWND);
        bool opensMaximised;
    } cases[] = {{SW_MAXIMIZE, 2, SW_SHOWMAXIMIZED, &IsZoomed, true},
                 {SW_MINIMIZE, 0, SW_SHOWMINIMIZED, &IsIconic, false}};
    for (const auto& c : cases) {
        Rect normal;
        Run([&normal, &c](HWND window) {
            normal = MovedFrame(window);
            PlaceFrame(window, normal);
            ShowWindow(window, c.show);
            EXPECT_TRUE(PumpUntil([window, &c] { return c.isInState(window) != FALSE; })) << c.show;
        });
        // The minimised and maximised positions are stored as the system reports them.
        WindowPlacement stored;
        ASSERT_EQ(ScanPlacement(Profile::GetString(kSection, kEntry), kPlacementFormat, stored), kPlacementFields);
        EXPECT_EQ(stored.flags, c.flags);
        EXPECT_EQ(stored.showCmd, c.showCmd);
        EXPECT_EQ(stored.rcNormalPosition, normal);

        Run([&normal, &c](HWND window) {
            EXPECT_TRUE(PumpUntil([window, normal] { return NormalFrame(window) == normal; })) << c.show;
            EXPECT_EQ(IsZoomed(window) != FALSE, c.opensMaximised) << c.show;
            EXPECT_FALSE(IsIconic(window)) << c.show;
            ShowWindow(window, SW_RESTORE);
            EXPECT_TRUE(PumpUntil([window, normal] { return Frame(window) == normal; })) << c.show;
        });
    }
}

TEST_F(PlacementKeeperTest, PlacementIsWrittenBeforeOlderHooksAndTheWindowSeeTheDestroy)
{
    const auto stored = [] { return !Profile::GetString(kSection, kEntry).empty(); };
    std::optional<bool> seenAhead;
    std::optional<bool> seenBehind;
    ChainProbe ahead;
    Run([&](HWND window) {
        // Hooked now, so it comes before the placement keeper.
        ASSERT_TRUE(ahead.HookWindow(window));
        ahead.m_beforeDestroy = [&] { seenAhead = stored(); };
        m_probe->m_beforeDestroy = [&] { seenBehind = stored(); };
    });

    EXPECT_EQ(seenAhead, false);
    EXPECT_EQ(seenBehind, true);
    EXPECT_FALSE(ahead.IsHooked());
}

}  // namespace
