#pragma once
// Answers a modal window from inside its own modal loop, on the test's thread: while the answer lives, a timer of the
// thread looks for the active top-level window of the wanted class and caption and hands it to the action once. Its
// destruction stops the timer, so nothing outlives the test; a required window that never came fails the test.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "support/win32/WindowSearch.h"

namespace testing_support {

inline constexpr UINT kAnswerPollMs = 20;

enum class Presence { Required, Optional };

class ExpectedWindow {
public:
    // `caption` empty matches any caption; `accepts`, when given, must take the window too.
    ExpectedWindow(std::string what, std::string className, std::string caption, std::function<void(HWND)> action,
                   Presence presence = Presence::Required, std::function<bool(HWND)> accepts = {})
        : m_state(std::make_shared<State>()), m_what(std::move(what)), m_presence(presence)
    {
        m_state->className = std::move(className);
        m_state->caption = std::move(caption);
        m_state->action = std::move(action);
        m_state->accepts = std::move(accepts);
        m_timer = SetTimer(nullptr, 0, kAnswerPollMs, OnTimer);
        if (m_timer == 0)
            ADD_FAILURE() << "cannot start the timer that answers the " << m_what;
        else
            Timers()[m_timer] = m_state;
    }
    ~ExpectedWindow()
    {
        Stop(m_timer);
        if (m_presence == Presence::Required && !m_state->shown)
            ADD_FAILURE() << "the expected " << m_what << " never appeared";
    }
    ExpectedWindow(const ExpectedWindow&) = delete;
    ExpectedWindow& operator=(const ExpectedWindow&) = delete;

    [[nodiscard]] bool shown() const { return m_state->shown; }

private:
    struct State {
        std::string className;
        std::string caption;
        std::function<void(HWND)> action;
        std::function<bool(HWND)> accepts;
        bool shown = false;
    };

    static std::map<UINT_PTR, std::shared_ptr<State>>& Timers()
    {
        static std::map<UINT_PTR, std::shared_ptr<State>> timers;
        return timers;
    }

    static void Stop(UINT_PTR timer)
    {
        if (timer == 0)
            return;
        KillTimer(nullptr, timer);
        Timers().erase(timer);
    }

    // The action may run modal loops of its own, in which this timer must not fire again: it stops first.
    static void CALLBACK OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/)
    {
        const auto found = Timers().find(timer);
        if (found == Timers().end())
            return;
        const std::shared_ptr<State> state = found->second;
        HWND window = FindActiveWindow(state->className, state->caption.empty() ? nullptr : state->caption.c_str(),
                                       state->accepts);
        if (window == nullptr)
            return;
        Stop(timer);
        state->shown = true;
        state->action(window);
    }

    std::shared_ptr<State> m_state;
    std::string m_what;
    Presence m_presence;
    UINT_PTR m_timer = 0;
};

}  // namespace testing_support
