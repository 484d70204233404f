/*
 * Turns a role into one of the system's colour indices and asks the system for that index's colour
 * at each call. Nothing is cached, so a changed colour scheme shows at the next call.
 */
#include "platform/win32/SystemColours.h"

namespace {

int ColourIndex(SystemColours::Role role)
{
    using Role = SystemColours::Role;
    switch (role) {
        case Role::BtnFace:
            return COLOR_BTNFACE;
        case Role::BtnHighlight:
            return COLOR_BTNHIGHLIGHT;
        case Role::BtnShadow:
            return COLOR_BTNSHADOW;
        case Role::ActiveCaption:
            return COLOR_ACTIVECAPTION;
        case Role::GradientActiveCaption:
            return COLOR_GRADIENTACTIVECAPTION;
        case Role::CaptionText:
            return COLOR_CAPTIONTEXT;
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return COLOR_BTNFACE;
}

}  // namespace

COLORREF SystemColours::Get(Role role)
{
    return GetSysColor(ColourIndex(role));
}
