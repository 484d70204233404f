#pragma once
// What the main window and the set-path dialog show and store, the same for every front-end: the table's columns,
// the context menu, the profile's entry of the placement, the report's suggested name and the empty path's warning.

#include "res/Resource.h"

inline constexpr const char* kColumnDefinitions =
    "Map Name,100; Physics, 50; Game Type, 100; Mode, 70; Route, 50; Time, 60;";

inline constexpr const char* kMenuTitle = "Zentrik";

// The right-hand end of the menu band's gradient.
struct RgbColour {
    int red;
    int green;
    int blue;
};
inline constexpr RgbColour kMenuBandRight{50, 0, 250};

// The context menu's entries after its band, top to bottom; a command of 0 is a separator. About follows them.
struct MenuEntry {
    int command;
    const char* text;
};
inline constexpr MenuEntry kContextMenuEntries[] = {
    {kIdCopy, "Copy To Clipboard\tCtrl+C"},
    {kIdDelete, "Delete\tCtrl+Del"},
    {kIdSelectAll, "Select All\tCtrl+A"},
    {0, ""},
    {kIdQuit, "Quit\tCtrl+W"},
};

// Where the placement keeper stores the main window's placement.
inline constexpr const char* kPlacementSection = "Settings";
inline constexpr const char* kPlacementEntry = "MainWndPos";

inline constexpr const char* kReportFileName = "Records.txt";
inline constexpr const char* kReportExtension = "txt";

inline constexpr const char* kEmptyPathMessage = "The path must be set";
