/*
 * Enlarges an icon's palette-indexed grid into a Qt image by repeating each grid pixel, and builds
 * the application's window icon from it.
 */
#include "ui/qt/AppIcon.h"

#include <QPixmap>

#include "res/IconImage.h"
#include "res/Resource.h"

namespace {
// 1024 x 1024, the largest icon size desktops ask for.
constexpr int kMaxFactor = 32;
}  // namespace

QImage RenderIcon(int iconId, int factor)
{
    const IconImage* icon = FindIcon(iconId);
    if (icon == nullptr || factor < 1 || factor > kMaxFactor)
        return {};
    const int size = IconImage::kSize * factor;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Integer division picks the grid pixel: with factor 2, x = 4 and x = 5 both read
            // column 2.
            const int index = icon->PixelAt(x / factor, y / factor);
            const QRgb colour = index == IconImage::kTransparent
                                    ? qRgba(0, 0, 0, 0)
                                    : (0xFF000000u | icon->palette[static_cast<std::size_t>(index)]);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QIcon AppIcon()
{
    return QIcon(QPixmap::fromImage(RenderIcon(kIconApp)));
}
