#pragma once
// Keeps a window's placement between runs: restores the stored placement once, right after the window's first
// paint, and stores the placement when the window is destroyed, before any older hook or the window itself sees
// that. It owns itself and goes when its hook is released.

#include <string>

#include "platform/qt/CSubclassWnd.h"
#include "ui/WindowPlacement.h"

class CPlacementKeeper : public CSubclassWnd {
public:
    // Hooks a new keeper onto `window`, for the profile entry `entry` of section `section`; nothing is read or
    // applied yet. A null window gets no keeper.
    static void Create(QWidget* window, const char* entry, const char* section);

    // Unhooking deletes the keeper.
    bool HookWindow(QWidget* window) override;

    // Fills `placement` from the profile; true only when the stored text gave all ten numbers. Otherwise
    // `placement` is left as it was.
    [[nodiscard]] bool LoadPlacement(WindowPlacement& placement) const;

protected:
    bool WindowProc(QEvent* event) override;

private:
    CPlacementKeeper(const char* entry, const char* section);
    ~CPlacementKeeper() override = default;

    // Applies `placement` to the window after the paint that is under way, when the window stays reachable.
    void RestorePlacement(const WindowPlacement& placement) const;
    // Writes the window's placement; nothing when the window cannot report it.
    void SavePlacement() const;

    bool m_bRestored = false;
    std::string m_strEntry;
    std::string m_strSection;
    std::string m_strFormat;
};
