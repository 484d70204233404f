// The hook kit on a real window: the order in which hooks and the window see a message, the answer passed back,
// unhooking, the procedure given back, and the release of every hook at the window's final message.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/CSubclassWnd.h"
#include "support/win32/TestWindow.h"

namespace {

using testing_support::TestWindow;
using Log = std::vector<std::string>;

// WM_APP starts the range Windows leaves to applications, so default handling gives the probe no
// meaning and a window without its own answer returns 0.
constexpr UINT kProbe = WM_APP + 1;
// The window's own answer to the probe.
constexpr LRESULT kWindowAnswer = 42;

// A real window also gets messages the tests did not ask for, and logging those would break the
// exact comparisons. WM_NCDESTROY is left out here, so hooks log nothing for it; the window's
// callback notes it separately as "window final".
bool IsLogged(UINT message)
{
    return message == kProbe || message == WM_DESTROY;
}

class LoggingHook : public CSubclassWnd {
public:
    LoggingHook(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}

    // A null window means release, whether a test asks for it or the window's end brings it. The
    // entry is written before the base call and even if nothing was hooked.
    bool HookWindow(HWND window) override
    {
        if (window == nullptr)
            m_log.push_back(m_name + " released");
        return CSubclassWnd::HookWindow(window);
    }

    // When false, the hook still logs before and after, but answers 0 itself instead of calling
    // the base.
    bool m_bPassOn = true;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (!IsLogged(message))
            return CSubclassWnd::WindowProc(message, wParam, lParam);
        m_log.push_back(m_name + " before");
        // The base call runs the rest of the chain before it returns, so the entries of older
        // hooks and of the window land between this hook's "before" and "after".
        const LRESULT result = m_bPassOn ? CSubclassWnd::WindowProc(message, wParam, lParam) : 0;
        m_log.push_back(m_name + " after, " + std::to_string(result));
        return result;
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

    // The base must unhook first, while the object still exists. Its result is kept in a local
    // because no member may be touched after the delete; instances must therefore come from new.
    bool HookWindow(HWND window) override
    {
        const bool hooked = CSubclassWnd::HookWindow(window);
        if (window == nullptr)
            delete this;
        return hooked;
    }

private:
    bool& m_deleted;
};

// Somebody else's subclassing of a window, the classic way, which notes the probes it sees.
struct OtherSubclass {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kProbe)
            s_log->push_back("other");
        // The saved value goes through CallWindowProcA, since what SetWindowLongPtrA returns may
        // be a handle that cannot be called directly.
        return CallWindowProcA(s_previous, window, message, wParam, lParam);
    }
    static inline Log* s_log = nullptr;
    static inline WNDPROC s_previous = nullptr;
};

WNDPROC ProcedureOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

class SubclassWnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running with a null window.
        ASSERT_NE(window.get(), nullptr);
        // An empty optional leaves the message without an answer from the test, while a value
        // becomes the window's result, which is how 42 reaches the hooks.
        window.m_onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (IsLogged(message))
                log.push_back("window");
            if (message == WM_NCDESTROY)
                log.push_back("window final");
            if (message == kProbe)
                return kWindowAnswer;
            return std::nullopt;
        };
    }

    // Sending to a window of the same thread calls its procedure directly, so the log is complete
    // once this returns.
    LRESULT SendProbe() const { return SendMessageA(window.get(), kProbe, 0, 0); }

    // Declared before the hooks because they keep a reference to it; members are destroyed in
    // reverse order.
    Log log;
    LoggingHook older{"older", log};
    LoggingHook newer{"newer", log};
    // Goes before the hooks and the log, as a main window goes before the objects that hooked it.
    TestWindow window{200, 100, false};
};

TEST_F(SubclassWnd, NewestHookFirstThenOlderOnesThenTheWindowExactlyOnce)
{
    ASSERT_TRUE(older.HookWindow(window.get()));
    ASSERT_TRUE(newer.HookWindow(window.get()));
    EXPECT_EQ(SendProbe(), kWindowAnswer);
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, 42", "newer after, 42"}));
    EXPECT_EQ(newer.GetHookedWindow(), window.get());
}

TEST_F(SubclassWnd, HookThatDoesNotPassOnKeepsTheMessageFromWhatComesAfterIt)
{
    older.HookWindow(window.get());
    newer.HookWindow(window.get());
    newer.m_bPassOn = false;
    EXPECT_EQ(SendProbe(), 0);
    EXPECT_EQ(log, (Log{"newer before", "newer after, 0"}));
}

TEST_F(SubclassWnd, UnhookedObjectLeavesTheChainClosedAndTheLastOneGivesTheProcedureBack)
{
    LoggingHook middle("middle", log);
    older.HookWindow(window.get());
    middle.HookWindow(window.get());
    newer.HookWindow(window.get());
    EXPECT_NE(ProcedureOf(window.get()), TestWindow::Procedure());
    // The result tells whether a window is hooked afterwards, so a successful release also returns
    // false.
    EXPECT_FALSE(middle.HookWindow(nullptr));
    EXPECT_FALSE(middle.IsHooked());
    // Drops the "middle released" entry, leaving just what the probe adds.
    log.clear();
    SendProbe();
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, 42", "newer after, 42"}));

    newer.HookWindow(nullptr);
    older.HookWindow(nullptr);
    // With two hooks gone after the middle one, no hook remains and the window has its first
    // procedure again.
    EXPECT_EQ(ProcedureOf(window.get()), TestWindow::Procedure());
    log.clear();
    EXPECT_EQ(SendProbe(), kWindowAnswer);
    EXPECT_EQ(log, (Log{"window"}));
}

TEST_F(SubclassWnd, HookingAnotherWindowLeavesTheFirst)
{
    TestWindow other(200, 100, false);
    older.HookWindow(window.get());
    ASSERT_TRUE(older.HookWindow(other.get()));
    SendProbe();
    // There is no "older released" here: moving to another window does not go through the
    // overridden HookWindow with null.
    EXPECT_EQ(log, (Log{"window"}));
    EXPECT_EQ(ProcedureOf(window.get()), TestWindow::Procedure());
    SendMessageA(other.get(), kProbe, 0, 0);
    // The second window has no callback, so it logs nothing and its answer to the probe is 0.
    EXPECT_EQ(log, (Log{"window", "older before", "older after, 0"}));
    older.HookWindow(nullptr);
}

TEST_F(SubclassWnd, DestroyGoesThroughTheHooksThenEveryHookIsReleasedBeforeTheFinalMessage)
{
    bool selfDeleted = false;
    older.HookWindow(window.get());
    (new SelfDeletingHook(selfDeleted))->HookWindow(window.get());
    newer.HookWindow(window.get());
    DestroyWindow(window.get());
    // WM_DESTROY passes through the chain first. The releases follow, newest hook first, with the
    // self-deleting one silently between the two logged, and the window sees its final message
    // last.
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, 0", "newer after, 0", "newer released",
                        "older released", "window final"}));
    EXPECT_TRUE(selfDeleted);
    EXPECT_FALSE(older.IsHooked());
    EXPECT_EQ(newer.GetHookedWindow(), nullptr);
}

TEST_F(SubclassWnd, WindowDestroyedWhileAHookPassesAMessageOnReleasesEveryHook)
{
    bool selfDeleted = false;
    (new SelfDeletingHook(selfDeleted))->HookWindow(window.get());
    older.HookWindow(window.get());
    // Replaces the callback from SetUp, so this test's log holds no "window" entries.
    window.m_onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == kProbe)
            DestroyWindow(window.get());
        return std::nullopt;
    };
    SendProbe();
    EXPECT_FALSE(IsWindow(window.get()));
    EXPECT_TRUE(selfDeleted);
    EXPECT_FALSE(older.IsHooked());
    // The first "before" is the probe. Inside it, WM_DESTROY adds the second "before" and the
    // first "after", then the release is logged. The last "after" is the probe returning through a
    // chain whose hooks are already released, one of them deleted.
    EXPECT_EQ(log, (Log{"older before", "older before", "older after, 0", "older released", "older after, 0"}));
}

TEST_F(SubclassWnd, ProcedureTakenOverAfterTheHooksIsNotCutOff)
{
    OtherSubclass::s_log = &log;
    older.HookWindow(window.get());
    // The value returned is the hook kit's procedure, so the other subclass calls on into the
    // chain.
    OtherSubclass::s_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OtherSubclass::Procedure)));

    // The last hook leaves while another procedure sits on top. Putting the window's first
    // procedure back now would drop the other one from the path, and "other" would be missing from
    // the next log.
    older.HookWindow(nullptr);
    log.clear();
    EXPECT_EQ(SendProbe(), kWindowAnswer);
    EXPECT_EQ(log, (Log{"other", "window"}));

    // The chain is still there for the next hook, behind the other one.
    ASSERT_TRUE(newer.HookWindow(window.get()));
    log.clear();
    EXPECT_EQ(SendProbe(), kWindowAnswer);
    EXPECT_EQ(log, (Log{"other", "newer before", "window", "newer after, 42"}));
    DestroyWindow(window.get());
    EXPECT_FALSE(newer.IsHooked());
    EXPECT_EQ(log.back(), "window final");
}

TEST_F(SubclassWnd, HookDestroyedFirstLeavesTheOthersHooked)
{
    older.HookWindow(window.get());
    {
        // Hooked between the other two and destroyed at the end of the block without an explicit
        // release. The log has no "short released", as a base destructor cannot reach the derived
        // override.
        LoggingHook shortLived("short", log);
        shortLived.HookWindow(window.get());
        newer.HookWindow(window.get());
    }
    SendProbe();
    EXPECT_EQ(log, (Log{"newer before", "older before", "window", "older after, 42", "newer after, 42"}));
}

// A hook that hooks the window again when it is released would never let the window's end finish.
TEST_F(SubclassWnd, WindowThatIsReleasingItsHooksTakesNoNewOne)
{
    class Clinging : public CSubclassWnd {
    public:
        bool HookWindow(HWND window) override
        {
            if (window != nullptr) {
                // The release call passes null, so the handle is remembered here for the attempt
                // to hook again.
                m_hTarget = window;
                return CSubclassWnd::HookWindow(window);
            }
            CSubclassWnd::HookWindow(nullptr);
            m_bHookedAgain = CSubclassWnd::HookWindow(m_hTarget);
            return m_bHookedAgain;
        }
        HWND m_hTarget = nullptr;
        // Starts as true so that false at the end proves the second attempt was made and refused.
        bool m_bHookedAgain = true;
    } clinging;
    ASSERT_TRUE(clinging.HookWindow(window.get()));
    DestroyWindow(window.get());
    EXPECT_FALSE(clinging.m_bHookedAgain);
    EXPECT_FALSE(clinging.IsHooked());
    EXPECT_EQ(log.back(), "window final");
}

TEST_F(SubclassWnd, OnlyWindowsOfThisProgramAreHooked)
{
    EXPECT_FALSE(older.HookWindow(nullptr));
    // The desktop window belongs to another process, where a procedure of this one could not be
    // installed.
    EXPECT_FALSE(older.HookWindow(GetDesktopWindow()));
    TestWindow gone(10, 10, false);
    const HWND stale = gone.get();
    DestroyWindow(stale);
    EXPECT_FALSE(older.HookWindow(stale));
    EXPECT_FALSE(older.IsHooked());
    // The single entry comes from the null call at the start; the refused windows cause no
    // release.
    EXPECT_EQ(log, (Log{"older released"}));
}

}  // namespace
