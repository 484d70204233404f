#include "ui/win32/CPlacementKeeper.h"

#include <vector>

#include "platform/Profile.h"

namespace {

// The system chooses the minimised and the maximised positions itself.
constexpr int kNoPosition = -1;

Rect FromRECT(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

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
    record.length = sizeof record;
    record.flags = placement.flags;
    record.showCmd = placement.showCmd;
    record.ptMinPosition = {placement.ptMinPosition.x, placement.ptMinPosition.y};
    record.ptMaxPosition = {placement.ptMaxPosition.x, placement.ptMaxPosition.y};
    const Rect& normal = placement.rcNormalPosition;
    record.rcNormalPosition = {normal.left, normal.top, normal.right, normal.bottom};
    return record;
}

// The screen of the monitor that `rect` meets, or none.
std::vector<Rect> ScreensMeeting(const Rect& rect)
{
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    const HMONITOR monitor = MonitorFromRect(&area, MONITOR_DEFAULTTONULL);
    if (monitor == nullptr || !GetMonitorInfoA(monitor, &info))
        return {};
    return {FromRECT(info.rcMonitor)};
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
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

void CPlacementKeeper::RestorePlacement(const WindowPlacement& placement) const
{
    WindowPlacement applied = placement;
    applied.rcNormalPosition =
        LimitedRect(placement.rcNormalPosition, GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK));
    if (!IsReachable(applied.rcNormalPosition, ScreensMeeting(applied.rcNormalPosition), true))
        return;
    // A hidden main window could never be closed again, and a stored position could put a minimised or maximised
    // one out of reach.
    applied.showCmd = ShowCommandOf(ShowStateOf(placement.showCmd));
    applied.flags = placement.flags & kRestoreToMaximized;
    applied.ptMinPosition = {kNoPosition, kNoPosition};
    applied.ptMaxPosition = {kNoPosition, kNoPosition};
    const WINDOWPLACEMENT record = ToRecord(applied);
    SetWindowPlacement(GetHookedWindow(), &record);
}

void CPlacementKeeper::SavePlacement() const
{
    const HWND window = GetHookedWindow();
    WINDOWPLACEMENT record{};
    record.length = sizeof record;
    if (!GetWindowPlacement(window, &record))
        return;
    WindowPlacement placement = FromRecord(record);
    placement.flags = IsZoomed(window) ? kRestoreToMaximized : 0;
    Profile::WriteString(m_strSection.c_str(), m_strEntry.c_str(), FormatPlacement(placement, m_strFormat));
}
