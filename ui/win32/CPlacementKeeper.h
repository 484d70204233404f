#pragma once
// Keeps a window's placement between runs: restores the stored placement once, right after the window's first
// paint, and stores the placement when the window is destroyed, before any older hook or the window itself sees
// that. It owns itself and goes when its hook is released, at the window's final message.
//
// How the main dialog uses it: as the last step of its layout, after the layout kit has attached, it calls
// CPlacementKeeper::Create(dialog, "MainWndPos", "Settings") and keeps no pointer; the keeper is then the newest hook
// of the dialog, so it sees WM_DESTROY before the layout kit and before the dialog's OnDestroy saves the widths.

#include <windows.h>

#include <string>

#include "platform/win32/CSubclassWnd.h"
#include "ui/WindowPlacement.h"

class CPlacementKeeper : public CSubclassWnd {
public:
    // Hooks a new keeper onto `window`, for the profile entry `entry` of section `section`; nothing is read or
    // applied yet. A window that cannot be hooked gets no keeper.
    static void Create(HWND window, const char* entry, const char* section);

    // Unhooking deletes the keeper.
    bool HookWindow(HWND window) override;

    // Fills `placement` from the profile; true only when the stored text gave all ten numbers. Otherwise
    // `placement` is left as it was.
    [[nodiscard]] bool LoadPlacement(WindowPlacement& placement) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CPlacementKeeper(const char* entry, const char* section);
    ~CPlacementKeeper() override = default;

    // Applies `placement` to the window when the window stays reachable.
    void RestorePlacement(const WindowPlacement& placement) const;
    // Writes the window's placement; nothing when the system cannot report it.
    void SavePlacement() const;

    bool m_bRestored = false;
    std::string m_strEntry;
    std::string m_strSection;
    std::string m_strFormat;
};
