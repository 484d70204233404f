// The message box on Win32: captioned with the application's name, owned by the window it speaks for (the one named
// by the newest MessageBoxOwner still alive, else the thread's active window), which is active again once it closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "platform/MessageBox.h"
#include "platform/win32/MessageBoxOwner.h"
#include "support/win32/MessageBoxAnswer.h"
#include "support/win32/MessagePump.h"
#include "support/win32/TestWindow.h"

namespace {

using testing_support::ExpectedMessageBox;
using testing_support::TestWindow;

// Shows a box, answered with OK, and tells what it showed.
testing_support::MessageBoxSeen ShowBox()
{
    const ExpectedMessageBox box;
    EXPECT_EQ(AfxMessageBox("Saved.", MessageIcon::Information), kIdOk);
    return box.seen().value_or(testing_support::MessageBoxSeen{});
}

TEST(MessageBox, OwnedByTheWindowItSpeaksForWhichIsActiveAgainAfterIt)
{
    TestWindow active(200, 100, true, 40, 40);
    TestWindow named(200, 100, true, 300, 40);
    TestWindow inner(200, 100, true, 300, 200);
    const auto activate = [&active] {
        SetActiveWindow(active.get());
        ASSERT_TRUE(testing_support::PumpUntil([&active] { return GetActiveWindow() == active.get(); }));
    };
    // Never shown, so that its end moves no activation that the cases below would then wait for.
    std::optional<TestWindow> gone(std::in_place, 100, 50, false, 40, 300);
    const HWND goneWindow = gone->get();

    const struct {
        const char* what;
        HWND name;
        HWND nestedName;
        HWND owner;
    } cases[] = {
        {"named", named.get(), nullptr, named.get()},
        {"named inside another that is named", named.get(), inner.get(), inner.get()},
        {"none named", nullptr, nullptr, active.get()},
        {"named but gone since", goneWindow, nullptr, active.get()},
    };
    gone.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        activate();
        std::optional<MessageBoxOwner> outer;
        std::optional<MessageBoxOwner> nested;
        if (c.name != nullptr)
            outer.emplace(c.name);
        if (c.nestedName != nullptr)
            nested.emplace(c.nestedName);
        const testing_support::MessageBoxSeen seen = ShowBox();
        EXPECT_EQ(seen.caption, "Zentrik");
        EXPECT_EQ(seen.owner, c.owner);
        EXPECT_TRUE(testing_support::PumpUntil([&c] { return GetActiveWindow() == c.owner; }));
        if (c.nestedName != nullptr) {
            nested.reset();
            activate();
            EXPECT_EQ(ShowBox().owner, c.name) << "the outer name again";
        }
    }
}

}  // namespace
