#pragma once
// The system colours the controls draw with, each taken from one palette role chosen here once.

#include <QColor>
#include <QPalette>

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

    // The colour of `role` in `palette`.
    [[nodiscard]] static QColor Get(Role role, const QPalette& palette);
    // The colour of `role` in the application's palette.
    [[nodiscard]] static QColor Get(Role role);
};
