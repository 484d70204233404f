// The hook kit on a real widget: the order in which hooks and the window see an event, passing on, unhooking and the
// release of every hook at the window's end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CSubclassWnd.h"

namespace {

using Log = std::vector<std::string>;

// The static makes the registration happen once. registerEventType hands out a new number at each
// call, so without it the sent probe and the check in IsLogged would never agree.
QEvent::Type ProbeType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Keeps the log to the two kinds of event under test. A widget also gets events from Qt itself,
// such as polish or show, and these would make the expected sequences depend on the platform.
bool IsLogged(const QEvent* event)
{
    return event->type() == ProbeType() || event->type() == CSubclassWnd::DestroyEventType();
}

class LoggingWindow : public QWidget {
public:
    explicit LoggingWindow(Log& log) : m_log(log) {}

protected:
    // Answers true for a logged event without passing it to QWidget. That true travels back
    // through the hooks and is what they log as "after, handled".
    bool event(QEvent* event) override
    {
        if (IsLogged(event)) {
            m_log.push_back("window");
            return true;
        }
        return QWidget::event(event);
    }

private:
    Log& m_log;
};

class LoggingHook : public CSubclassWnd {
public:
    LoggingHook(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}

    // A null window means release, whether a test unhooks or the window ends. The entry is written
    // before the base class acts, so it appears even when nothing was hooked.
    bool HookWindow(QWidget* window) override
    {
        if (window == nullptr)
            m_log.push_back(m_name + " released");
        return CSubclassWnd::HookWindow(window);
    }

    // When false, the && in WindowProc skips the base call, so the older hooks and the window
    // never get the event and the result is false.
    bool m_bPassOn = true;

protected:
    // The two entries bracket the base call, which runs the rest of the chain. The nesting in the
    // log therefore shows who was called from within whom.
    bool WindowProc(QEvent* event) override
    {
        if (!IsLogged(event))
            return CSubclassWnd::WindowProc(event);
        m_log.push_back(m_name + " before");
        const bool handled = m_bPassOn && CSubclassWnd::WindowProc(event);
        m_log.push_back(m_name + (handled ? " after, handled" : " after"));
        return handled;
    }

private:
    std::string m_name;
    Log& m_log;
};

// Owns itself, as the placement keeper does.
class SelfDeletingHook : public CSubclassWnd {
public:
    explicit SelfDeletingHook(bool& deleted) : m_deleted(deleted) {}
    ~SelfDeletingHook() override { m_deleted = true; }

    // Must be created with new. The result is kept in a local because no member may be touched
    // once the object has deleted itself.
    bool HookWindow(QWidget* window) override
    {
        const bool hooked = CSubclassWnd::HookWindow(window);
        if (window == nullptr)
            delete this;
        return hooked;
    }

private:
    bool& m_deleted;
};

// sendEvent delivers before it returns, so the probe can live on the stack and the log is complete
// for the next line of the test.
void SendProbe(QWidget* window)
{
    QEvent probe(ProbeType());
    QCoreApplication::sendEvent(window, &probe);
}

class SubclassWnd : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the window and both hooks hold a reference to it and
    // may still write while they are torn down.
    Log log;
    std::unique_ptr<LoggingWindow> window = std::make_unique<LoggingWindow>(log);
    LoggingHook older{"older", log};
    LoggingHook newer{"newer", log};
};

TEST_F(SubclassWnd, NewestHookFirstThenOlderOnesThenTheWindowExactlyOnce)
{
    ASSERT_TRUE(older.HookWindow(window.get()));
    ASSERT_TRUE(newer.HookWindow(window.get()));
    SendProbe(window.get());
    // The "before" entries run from the newest hook inwards, the "after" entries back outwards,
    // and a single "window" stands between them.
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, handled", "newer after, handled"}));
    EXPECT_EQ(newer.GetHookedWindow(), window.get());
}

TEST_F(SubclassWnd, HookThatDoesNotPassOnKeepsTheEventFromWhatComesAfterIt)
{
    older.HookWindow(window.get());
    newer.HookWindow(window.get());
    newer.m_bPassOn = false;
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"newer before", "newer after"}));
}

TEST_F(SubclassWnd, UnhookedObjectLeavesTheChainClosedBehindIt)
{
    // Hooked second of three, so that taking it out has to join newer to older.
    LoggingHook middle("middle", log);
    older.HookWindow(window.get());
    middle.HookWindow(window.get());
    newer.HookWindow(window.get());
    EXPECT_FALSE(middle.HookWindow(nullptr));
    EXPECT_FALSE(middle.IsHooked());
    // Drops the "middle released" entry, leaving only what the probe causes.
    log.clear();
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, handled", "newer after, handled"}));

    newer.HookWindow(nullptr);
    older.HookWindow(nullptr);
    log.clear();
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"window"}));
}

TEST_F(SubclassWnd, HookingAnotherWindowLeavesTheFirst)
{
    Log otherLog;
    LoggingWindow other(otherLog);
    older.HookWindow(window.get());
    // Hooks the second window without unhooking from the first. The next check also shows that the
    // move is not logged as a release.
    older.HookWindow(&other);
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"window"}));
    SendProbe(&other);
    // The hook writes to the fixture's log and the second window to its own, so its "window" entry
    // is found only in otherLog.
    EXPECT_EQ(log, (Log{"window", "older before", "older after, handled"}));
    EXPECT_EQ(otherLog, (Log{"window"}));
}

TEST_F(SubclassWnd, DestroyGoesThroughTheHooksToTheWindowThenEveryHookIsReleased)
{
    older.HookWindow(window.get());
    newer.HookWindow(window.get());
    CSubclassWnd::DestroyWindow(window.get());
    // The releases start once the event has come back out through both hooks, newest first. The
    // widget object itself lives on and still answers the probe below.
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, handled", "newer after, handled",
                        "newer released", "older released"}));
    EXPECT_FALSE(older.IsHooked());
    EXPECT_FALSE(newer.IsHooked());
    log.clear();
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"window"}));
}

TEST_F(SubclassWnd, DeletedWindowReleasesItsHooksWithoutDestroy)
{
    bool selfDeleted = false;
    older.HookWindow(window.get());
    (new SelfDeletingHook(selfDeleted))->HookWindow(window.get());
    newer.HookWindow(window.get());
    // Deletes the widget with three hooks on it. The middle one deletes itself when released, so
    // the release must still reach older afterwards. No destroy event is logged on this way.
    window.reset();
    EXPECT_EQ(log, (Log{"newer released", "older released"}));
    EXPECT_TRUE(selfDeleted);
    EXPECT_FALSE(older.IsHooked());
    EXPECT_EQ(older.GetHookedWindow(), nullptr);
}

TEST_F(SubclassWnd, HookDestroyedFirstLeavesTheOthersHooked)
{
    older.HookWindow(window.get());
    {
        LoggingHook shortLived("short", log);
        shortLived.HookWindow(window.get());
        // Leaves shortLived between the other two. It goes at the closing brace with no call to
        // unhook it, and the chain must close behind it.
        newer.HookWindow(window.get());
    }
    SendProbe(window.get());
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, handled", "newer after, handled"}));
}

TEST_F(SubclassWnd, NullWindowHooksNothingAndDestroyingNothingIsHarmless)
{
    EXPECT_FALSE(older.HookWindow(nullptr));
    EXPECT_FALSE(older.IsHooked());
    CSubclassWnd::DestroyWindow(nullptr);
    EXPECT_EQ(log, (Log{"older released"}));
}

}  // namespace
