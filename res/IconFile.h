#pragma once
// An icon image as the bytes of an icon file (.ico), the form the Windows build's resource compiler takes: one
// 32 x 32 image in 16 colours, a device-independent bitmap whose rows run bottom-up, 4 bits per pixel, followed by a
// 1-bit mask in which every transparent pixel is set.

#include <string>

#include "res/IconImage.h"

// The whole file: the icon directory with its one entry, the bitmap header, the 16-colour palette, the pixels and
// the mask. A transparent pixel (or a bad grid character) has palette index 0 under a set mask bit.
[[nodiscard]] std::string IconFileBytes(const IconImage& image);
