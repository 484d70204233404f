#pragma once
// The bridge from the drawing code's rectangles to Qt's, for the widgets that paint them.

#include <QRect>

#include "controls/Rect.h"

[[nodiscard]] inline QRect ToQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}
