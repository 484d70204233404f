#pragma once
// Numbers of the program's resources, controls and commands. The button, the shortcut and the menu item of one
// action share one command number.

// Resources.
inline constexpr int kStringAboutBox = 101;
inline constexpr int kDialogMain = 102;
inline constexpr int kDialogAbout = 103;
inline constexpr int kDialogSetPath = 129;
inline constexpr int kIconApp = 131;
inline constexpr int kAcceleratorsMain = 132;

// Commands of the main dialog.
inline constexpr int kIdQuit = 1;
inline constexpr int kIdAbout = 16;
inline constexpr int kIdSetPath = 1001;
inline constexpr int kIdSaveRecords = 1004;
inline constexpr int kIdCopy = 1006;
inline constexpr int kIdSelectAll = 1007;
inline constexpr int kIdDelete = 1008;

// Other controls of the main dialog.
inline constexpr int kIdRecordList = 1002;
inline constexpr int kIdPathText = 1003;

// Controls of the set-path dialog.
inline constexpr int kIdSet = 1;
inline constexpr int kIdCancelButton = 2;
inline constexpr int kIdPathEdit = 1000;
inline constexpr int kIdBrowse = 1001;

// A control that is never addressed by number.
inline constexpr int kIdStatic = -1;
