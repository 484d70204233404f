#pragma once
// The program's icons as Qt images, built from their pixel grids.

#include <QIcon>
#include <QImage>

// The icon with this resource number as a 32 x 32 image with transparency; a null image when there is none.
[[nodiscard]] QImage RenderIcon(int iconId);

// The application icon (icon 131).
[[nodiscard]] QIcon AppIcon();
