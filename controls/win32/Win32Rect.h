#pragma once
// The bridge between the platform-free rectangles and the system's, for the controls that paint them.

#include <windows.h>

#include "controls/Rect.h"

[[nodiscard]] inline RECT ToRECT(const Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

[[nodiscard]] inline Rect FromRECT(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}
