// Writes the application icon as a PNG of a whole multiple of its 32-pixel grid, for installing into the desktop's
// icon theme. Runs at build time. Usage: zentrik_icon_png <size in pixels> <output.png>
#include <QImage>
#include <QString>
#include <cstdio>

#include "res/IconImage.h"
#include "res/Resource.h"
#include "ui/qt/AppIcon.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <size in pixels> <output.png>\n", argv[0]);
        return 2;
    }
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
    const QImage image =
        isNumber && size % IconImage::kSize == 0 ? RenderIcon(kIconApp, size / IconImage::kSize) : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: no icon of %s pixels: the size must be a whole multiple of %d\n", argv[0], argv[1],
                     IconImage::kSize);
        return 2;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
