// The main window's placement across runs, end to end: each run is the real main window run modally, moved and
// closed by the test, with the profile carrying the placement from one run to the next.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>

#include "controls/qt/QtRect.h"
#include "platform/Profile.h"
#include "platform/qt/CSubclassWnd.h"
#include "res/Resource.h"
#include "support/qt/ModalAnswer.h"
#include "support/qt/ProfileReset.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowTexts.h"
#include "ui/qt/CRecordListDlg.h"

namespace {

const char* const kSection = kPlacementSection;
const char* const kEntry = kPlacementEntry;

std::string PlacementText(const Rect& normal, unsigned flags = 0, unsigned showCmd = 1)
{
    return FormatPlacement({flags, showCmd, {-1, -1}, {-1, -1}, normal}, kPlacementFormat);
}

// A hook in the main window's chain that notes the paints it passes and runs the test's checks around Destroy.
class ChainProbe : public CSubclassWnd {
public:
    int m_nPaints = 0;
    Rect m_frameAtFirstPaint;
    std::function<void()> m_beforeDestroy;
    std::function<void()> m_afterDestroy;

protected:
    bool WindowProc(QEvent* event) override
    {
        const bool destroy = event->type() == DestroyEventType();
        if (event->type() == QEvent::Paint && m_nPaints++ == 0)
            m_frameAtFirstPaint = FromQRect(GetHookedWindow()->frameGeometry());
        if (destroy && m_beforeDestroy)
            m_beforeDestroy();
        const bool handled = CSubclassWnd::WindowProc(event);
        if (destroy && m_afterDestroy)
            m_afterDestroy();
        return handled;
    }
};

class PlacementKeeperTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProfile(); }

    // One run of the program: the main window runs modally; `whileShown` gets it once its first paint and the
    // restore that follows have been handled, and then the run ends with Quit. `m_firstRun` is hooked before the
    // window is set up, so it sits behind the placement keeper and the layout kit.
    void Run(const std::function<void(CRecordListDlg&)>& whileShown)
    {
        CRecordListDlg dialog;
        dialog.m_strPath = "/nonexistent";
        m_probe = std::make_unique<ChainProbe>();
        m_probe->HookWindow(&dialog);
        ModalAnswer::Expected<CRecordListDlg> running("main window", [this, &whileShown](CRecordListDlg* shown) {
            WaitForPaint(1);
            whileShown(*shown);
            qobject_cast<QPushButton*>(shown->Control(kIdQuit))->click();
        });
        dialog.DoModal();
        m_probe.reset();
    }

    // Waits until the window has been painted `count` times, then lets what was queued after that paint run.
    void WaitForPaint(int count) const
    {
        EXPECT_TRUE(QTest::qWaitFor([this, count] { return m_probe->m_nPaints >= count; }));
        QCoreApplication::processEvents();
    }

    // Paints the window once more and handles what follows.
    void Repaint(QWidget& window) const
    {
        const int paints = m_probe->m_nPaints;
        window.update();
        WaitForPaint(paints + 1);
    }

    static Rect Frame(const QWidget& window) { return FromQRect(window.frameGeometry()); }

    // Moves and sizes the window so that its frame covers `frame`.
    static void PlaceFrame(QWidget& window, const Rect& frame)
    {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        window.move(frame.left, frame.top);
        window.resize(frame.Width() - (outer.width() - inner.width()),
                      frame.Height() - (outer.height() - inner.height()));
        EXPECT_TRUE(QTest::qWaitFor([&window, frame] { return Frame(window) == frame; }));
    }

    // A frame a little larger than the window as created, away from where it is created.
    static Rect MovedFrame(const QWidget& window)
    {
        const QRect created = window.frameGeometry();
        return {30, 40, 30 + created.width() + 60, 40 + created.height() + 40};
    }

    std::unique_ptr<ChainProbe> m_probe;
};

TEST_F(PlacementKeeperTest, FirstRunOpensAsCreatedTriesOnceAndWritesTenNumbersAtClose)
{
    Rect atClose;
    Run([this, &atClose](CRecordListDlg& window) {
        EXPECT_EQ(Frame(window), m_probe->m_frameAtFirstPaint);
        // A value that turns up later is not looked at: the one attempt has been made.
        const Rect elsewhere = MovedFrame(window);
        Profile::WriteString(kSection, kEntry, PlacementText(elsewhere));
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
    Run([&saved](CRecordListDlg& window) {
        saved = MovedFrame(window);
        PlaceFrame(window, saved);
    });
    ASSERT_EQ(Profile::GetString(kSection, kEntry), PlacementText(saved));

    Run([this, saved](CRecordListDlg& window) {
        EXPECT_NE(m_probe->m_frameAtFirstPaint, saved);
        EXPECT_EQ(Frame(window), saved);
        EXPECT_FALSE(window.isMaximized());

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
    Run([&created](CRecordListDlg& window) { created = Frame(window); });
    const Rect target{30, 40, 30 + created.Width() + 60, 40 + created.Height() + 40};
    const std::string numbers = std::to_string(target.left) + "," + std::to_string(target.top) + "," +
                                std::to_string(target.right) + "," + std::to_string(target.bottom);

    // Beyond the desktop (800 x 800 offscreen) a window is cut to the desktop's size.
    const Rect desktopSized{50, 60, 850, 860};
    const struct {
        std::string value;
        Rect frame;
    } cases[] = {
        {"0,1,-1,-1,-1,-1," + numbers, target},
        {"0, 1, -1, -1, -1, -1, " + numbers, target},
        {"0,1,-1,-1,-1,-1," + numbers + " and more", target},
        {"0,1,-1,-1,-1,-1,50,60,2147483647,2147483647", desktopSized},
        {"", created},
        {"0,1,-1,-1", created},
        {"0,1,x,-1,-1,-1," + numbers, created},
        {"0 ,1,-1,-1,-1,-1," + numbers, created},
        {"0,1,-1,-1,-1,-1,400,300,400,700", created},
        {"0,1,-1,-1,-1,-1,300,300,900,300", created},
        {"0,1,-1,-1,-1,-1,-3000,-2000,-2000,-1500", created},
        {"0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647", created},
        // Some of the frame on the screen, but not the caption.
        {"0,1,-1,-1,-1,-1,-600,-300,100,100", created},
        // Stored minimised, it opens as a normal window.
        {"0,2,-1,-1,-1,-1," + numbers, target},
        {"0,7,-1,-1,-1,-1," + numbers, target},
    };
    for (const auto& c : cases) {
        Profile::WriteString(kSection, kEntry, c.value);
        Run([&c](CRecordListDlg& window) {
            EXPECT_EQ(Frame(window), c.frame) << c.value;
            EXPECT_EQ(window.windowState(), Qt::WindowNoState) << c.value;
        });
        WindowPlacement read;
        EXPECT_EQ(ScanPlacement(Profile::GetString(kSection, kEntry), kPlacementFormat, read), kPlacementFields)
            << "not overwritten at close: " << c.value;
    }
}

// The settings library reads a text with commas that has no quotes as a list; the keeper still gets the text.
TEST_F(PlacementKeeperTest, PlacementWrittenByHandWithoutQuotesIsTaken)
{
    Rect created;
    Run([&created](CRecordListDlg& window) { created = Frame(window); });
    const Rect target{30, 40, 30 + created.Width() + 60, 40 + created.Height() + 40};
    std::ofstream(Profile::FilePath(), std::ios::binary | std::ios::trunc)
        << "[Settings]\nMainWndPos=0,1,-1,-1,-1,-1," << target.left << ',' << target.top << ',' << target.right << ','
        << target.bottom << "\n";

    Run([&target](CRecordListDlg& window) { EXPECT_EQ(Frame(window), target); });
}

// A window closed maximised opens maximised; one closed minimised opens as a normal window, which a user sees start.
TEST_F(PlacementKeeperTest, MaximisedOrMinimisedCloseIsStoredAndTheNextRunOpensMaximisedOrNormal)
{
    const struct {
        Qt::WindowState state;
        unsigned flags;
        unsigned showCmd;
        Qt::WindowState opens;
    } cases[] = {{Qt::WindowMaximized, 2, 3, Qt::WindowMaximized}, {Qt::WindowMinimized, 0, 2, Qt::WindowNoState}};
    for (const auto& c : cases) {
        Rect normal;
        Run([&normal, &c](CRecordListDlg& window) {
            normal = MovedFrame(window);
            PlaceFrame(window, normal);
            window.setWindowState(c.state);
            EXPECT_TRUE(QTest::qWaitFor([&window, &c] { return window.windowState() == c.state; }));
        });
        EXPECT_EQ(Profile::GetString(kSection, kEntry), PlacementText(normal, c.flags, c.showCmd));

        Run([&normal, &c](CRecordListDlg& window) {
            EXPECT_TRUE(QTest::qWaitFor([&window, &c] { return window.windowState() == c.opens; })) << c.state;
            window.showNormal();
            EXPECT_TRUE(QTest::qWaitFor([&window, normal] { return Frame(window) == normal; })) << c.state;
        });
    }
}

TEST_F(PlacementKeeperTest, PlacementIsWrittenBeforeTheLayoutKitAndTheDialogSeeTheDestroy)
{
    const auto stored = [](const char* key) { return testing_support::ProgramSettings().contains(QLatin1String(key)); };
    const char* const placementKey = "Settings/MainWndPos";
    const char* const widthsKey = "ListCtrls/1002";
    struct Seen {
        bool placementAhead = true;
        bool placementBehind = false;
        bool widthsBehind = true;
        bool widthsAfter = false;
    } seen;
    ChainProbe ahead;
    Run([&](CRecordListDlg& window) {
        // Hooked now, so it comes before the placement keeper.
        ahead.HookWindow(&window);
        ahead.m_beforeDestroy = [&] { seen.placementAhead = stored(placementKey); };
        m_probe->m_beforeDestroy = [&] {
            seen.placementBehind = stored(placementKey);
            seen.widthsBehind = stored(widthsKey);
        };
        m_probe->m_afterDestroy = [&] { seen.widthsAfter = stored(widthsKey); };
    });

    EXPECT_FALSE(seen.placementAhead);
    EXPECT_TRUE(seen.placementBehind);
    EXPECT_FALSE(seen.widthsBehind);
    EXPECT_TRUE(seen.widthsAfter);
    EXPECT_FALSE(ahead.IsHooked());
}

}  // namespace
