#pragma once
// The bridge between the platform-free rectangles and Qt's, for the widgets that paint or place them.

#include <QRect>

#include "controls/Rect.h"

[[nodiscard]] inline QRect ToQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

[[nodiscard]] inline Rect FromQRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
