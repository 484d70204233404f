#pragma once
// The program's icons as Qt images, built from their pixel grids.

#include <QIcon>
#include <QImage>

// The icon with this resource number as an image with transparency, each grid pixel a `factor` x `factor` square,
// so an enlarged icon stays as crisp as the grid; a null image when there is no such icon or `factor` is below 1
// or above 32 (1024 pixels, the largest icon a desktop asks for).
[[nodiscard]] QImage RenderIcon(int iconId, int factor = 1);

// The application icon (icon 131).
[[nodiscard]] QIcon AppIcon();
