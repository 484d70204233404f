/*
 * Looks up a palette-indexed pixel grid by resource number and turns it into a 32-bit Qt image,
 * one of which becomes the application's icon.
 */
#include "ui/AppIcon.h"

#include <QPixmap>

#include "res/IconImage.h"
#include "res/Resource.h"

QImage RenderIcon(int iconId)
{
    const IconImage* icon = FindIcon(iconId);
    if (icon == nullptr)
        return {};
    QImage image(IconImage::kSize, IconImage::kSize, QImage::Format_ARGB32);
    for (int y = 0; y < IconImage::kSize; ++y) {
        for (int x = 0; x < IconImage::kSize; ++x) {
            const int index = icon->PixelAt(x, y);
            // The transparent index never reaches the palette; other pixels get full alpha, so an
            // entry 0x00123456 becomes 0xFF123456.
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
