#pragma once
// The dialog templates of the program: size in dialog units, caption, frame and the controls in template order,
// which is also their tab order.

#include <vector>

#include "res/ControlTemplate.h"

// Frame styles of a dialog, or-ed together.
inline constexpr unsigned kDialogSystemMenu = 0x1;    // system menu and close box in the caption
inline constexpr unsigned kDialogSizingBorder = 0x2;  // the user can resize the window
inline constexpr unsigned kDialogMinimizeBox = 0x4;
inline constexpr unsigned kDialogMaximizeBox = 0x8;
inline constexpr unsigned kDialogModalFrame = 0x10;     // the raised frame of a modal dialog
inline constexpr unsigned kDialogCentred = 0x20;        // opens centred on the screen
inline constexpr unsigned kDialogToolWindow = 0x40;     // a small caption over a thin sunken edge
inline constexpr unsigned kDialogAppWindow = 0x80;      // has a button of its own on the taskbar
inline constexpr unsigned kDialogVisible = 0x100;       // shown as soon as it is made
inline constexpr unsigned kDialog3dLook = 0x200;        // sunken 3-D borders on its controls (older systems)
inline constexpr unsigned kDialogAbsolute = 0x400;      // its position counts from the screen's corner
inline constexpr unsigned kDialogRightAligned = 0x800;  // right-aligned window properties

struct DialogTemplate {
    int id;
    int width;
    int height;
    const char* caption;
    unsigned styles;
    std::vector<ControlTemplate> controls;

    [[nodiscard]] bool Has(unsigned style) const { return (styles & style) == style; }
    // The control with this number, or nullptr.
    [[nodiscard]] const ControlTemplate* FindControl(int controlId) const;
};

// The template with this resource number, or nullptr when there is none.
[[nodiscard]] const DialogTemplate* FindDialogTemplate(int templateId);
