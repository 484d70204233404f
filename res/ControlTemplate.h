#pragma once
// One control of a dialog template: its number, kind, text and place in dialog units.

enum class ControlKind {
    DefaultPushButton,
    PushButton,
    ListView,
    StaticText,
    Edit,
    GroupBox,
    Icon,  // shows the icon whose number is the control's iconId
};

// Styles of a control, or-ed together.
inline constexpr unsigned kStyleVisible = 0x1;
inline constexpr unsigned kStyleTabStop = 0x2;
inline constexpr unsigned kStyleGroup = 0x4;
inline constexpr unsigned kStyleBorder = 0x8;

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x;
    int y;
    int width;
    int height;
    unsigned styles;
    int iconId = 0;

    [[nodiscard]] bool IsVisible() const { return (styles & kStyleVisible) != 0; }
    [[nodiscard]] bool IsTabStop() const { return (styles & kStyleTabStop) != 0; }
    [[nodiscard]] bool HasBorder() const { return (styles & kStyleBorder) != 0; }
};
