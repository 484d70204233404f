/*
 * Carries a window's position and size from one run to the next by watching its messages. The
 * first WM_PAINT loads the stored text, limits the size it asks for and applies it if the window
 * could be reached on the present monitors; WM_DESTROY reads the placement back and stores it
 * under the same entry, section and format. The free functions translate between the Win32 record
 * and WindowPlacement and supply the monitor facts for the reach test. A keeper lives on the heap
 * and deletes itself when unhooked, so it is made through Create.
 */
#include "ui/win32/CPlacementKeeper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Profile.h"

namespace {

// The system chooses the minimised and the maximised positions itself.
constexpr int kNoPosition = -1;

Rect FromRECT(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Takes over the ten numbers that are stored: flags, show command, two points of two numbers and a
// rectangle of four. The record's length is left out; ToRecord sets it anew.
WindowPlacement FromRecord(const WINDOWPLACEMENT& record)
{
    return {record.flags,
            record.showCmd,
            {record.ptMinPosition.x, record.ptMinPosition.y},
            {record.ptMaxPosition.x, record.ptMaxPosition.y},
            FromRECT(record.rcNormalPosition)};
}

WINDOWPLACEMENT ToRecord(const WindowPlacement& placement)
{
    WINDOWPLACEMENT record{};
    // SetWindowPlacement fails when the length is not set.
    record.length = sizeof record;
    record.flags = placement.flags;
    record.showCmd = placement.showCmd;
    record.ptMinPosition = {placement.ptMinPosition.x, placement.ptMinPosition.y};
    record.ptMaxPosition = {placement.ptMaxPosition.x, placement.ptMaxPosition.y};
    const Rect& normal = placement.rcNormalPosition;
    record.rcNormalPosition = {normal.left, normal.top, normal.right, normal.bottom};
    return record;
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC /*dc*/, LPRECT /*rect*/, LPARAM areas)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info))
        reinterpret_cast<std::vector<Rect>*>(areas)->push_back(FromRECT(info.rcWork));
    // TRUE keeps the enumeration going, so a monitor that gives no information is merely left out
    // of the list.
    return TRUE;
}

// Every monitor's work area, in screen coordinates.
std::vector<Rect> WorkAreas()
{
    std::vector<Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// A placement's normal rectangle counts from the primary monitor's work area, not from the screen's corner.
Rect OnScreen(const Rect& workspace)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (primary == nullptr || !GetMonitorInfoA(primary, &info))
        return workspace;
    // Adds in 64 bits and clamps to the int range, because the rectangle comes from stored text
    // and may hold extreme numbers: 2147483647 moved by 40 stays 2147483647 instead of
    // overflowing.
    const auto shift = [](int at, LONG by) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{at} + by, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    // The space taken by bars docked at the left or top of the primary monitor. With a taskbar 40
    // pixels high at the top, rcWork.top is 40 and rcMonitor.top is 0, so a stored top of 100 lies
    // at 140 on the screen; a taskbar at the bottom shifts nothing.
    const LONG dx = info.rcWork.left - info.rcMonitor.left;
    const LONG dy = info.rcWork.top - info.rcMonitor.top;
    return {shift(workspace.left, dx), shift(workspace.top, dy), shift(workspace.right, dx),
            shift(workspace.bottom, dy)};
}

// The height of the frame above the client area: the caption and the border above it.
int CaptionHeight(HWND window)
{
    RECT frame{};
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    // Growing an empty rectangle to the frame around it makes its top negative by the height
    // wanted: -31 gives 31. A menu bar counts as part of it, and a failed call gives 0.
    return AdjustWindowRectEx(&frame, style, GetMenu(window) != nullptr, extended) ? -frame.top : 0;
}

}  // namespace

void CPlacementKeeper::Create(HWND window, const char* entry, const char* section)
{
    auto* keeper = new CPlacementKeeper(entry, section);
    if (!keeper->HookWindow(window))
        delete keeper;
}

CPlacementKeeper::CPlacementKeeper(const char* entry, const char* section)
    : m_strEntry(entry), m_strSection(section), m_strFormat(kPlacementFormat)
{
}

bool CPlacementKeeper::HookWindow(HWND window)
{
    // Held in a local because the object, when unhooked, is gone before the return.
    const bool hooked = CSubclassWnd::HookWindow(window);
    if (window == nullptr)
        delete this;
    return hooked;
}

bool CPlacementKeeper::LoadPlacement(WindowPlacement& placement) const
{
    return ReadWholePlacement(Profile::GetString(m_strSection.c_str(), m_strEntry.c_str()), m_strFormat, placement);
}

LRESULT CPlacementKeeper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        const LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
        // Moving the window can bring further paint messages; they find the flag set and restore
        // nothing.
        if (!m_bRestored) {
            // Set before reading, so that there is one attempt whatever its outcome.
            m_bRestored = true;
            WindowPlacement placement;
            if (LoadPlacement(placement))
                RestorePlacement(placement);
        }
        return result;
    }
    if (message == WM_DESTROY)
        SavePlacement();
    // The keeper may be deleted inside this call, at the window's final message, so no member is
    // touched after it.
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

void CPlacementKeeper::RestorePlacement(const WindowPlacement& placement) const
{
    // The changes go into a copy, so that OpensMaximised below still judges the stored show
    // command and flags.
    WindowPlacement applied = placement;
    applied.rcNormalPosition =
        LimitedRect(placement.rcNormalPosition, GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK));
    const HWND window = GetHookedWindow();
    // The test needs screen coordinates, as the work areas are, while the rectangle applied stays
    // in the workspace coordinates SetWindowPlacement expects. If the test fails, the window stays
    // where it opened.
    if (!IsReachable(OnScreen(applied.rcNormalPosition), WorkAreas(), CaptionHeight(window), true))
        return;
    // A hidden main window could never be closed again, and a minimised one would seem not to have started; a
    // stored minimised or maximised position could be out of reach.
    applied.showCmd = ShowCommandOf(OpensMaximised(placement) ? ShowState::Maximised : ShowState::Normal);
    applied.flags = 0;
    applied.ptMinPosition = {kNoPosition, kNoPosition};
    applied.ptMaxPosition = {kNoPosition, kNoPosition};
    const WINDOWPLACEMENT record = ToRecord(applied);
    SetWindowPlacement(window, &record);
}

void CPlacementKeeper::SavePlacement() const
{
    const HWND window = GetHookedWindow();
    WINDOWPLACEMENT record{};
    record.length = sizeof record;
    if (!GetWindowPlacement(window, &record))
        return;
    WindowPlacement placement = FromRecord(record);
    // Replaces the flags the system reported, so the stored value says whether the window was
    // maximised at its end.
    placement.flags = IsZoomed(window) ? kRestoreToMaximized : 0;
    Profile::WriteString(m_strSection.c_str(), m_strEntry.c_str(), FormatPlacement(placement, m_strFormat));
}
