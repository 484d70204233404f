#pragma once
// The system colours the controls draw with, each taken from one of the system's colour indices chosen here once.
//
// How the controls use it: the arrow header fills its items with BtnFace and draws the arrow's edges with
// BtnHighlight and BtnShadow; the title-band menu takes its band's ends and its title's colour from ActiveCaption,
// GradientActiveCaption and CaptionText.

#include <windows.h>

class SystemColours {
public:
    enum class Role {
        BtnFace,                // face of buttons and header items
        BtnHighlight,           // lit edges of engraved shapes
        BtnShadow,              // shaded edges of engraved shapes
        ActiveCaption,          // left end of an active caption
        GradientActiveCaption,  // right end of an active caption's gradient
        CaptionText,            // text on an active caption
    };

    // The colour of `role` as the system has it now.
    [[nodiscard]] static COLORREF Get(Role role);
};
