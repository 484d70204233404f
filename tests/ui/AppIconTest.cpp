/*
 * Draws an icon through RenderIcon and holds each pixel of the image against the palette index
 * that FindIcon's grid gives for the same place, then checks what an unknown number and the
 * application's own icon yield.
 */
#include <gtest/gtest.h>

#include "res/IconImage.h"
#include "res/Resource.h"
#include "ui/AppIcon.h"

namespace {

TEST(AppIcon, ImageShowsTheIconGridPixelForPixel)
{
    const QImage image = RenderIcon(kIconApp);
    const IconImage* icon = FindIcon(kIconApp);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(image.size(), QSize(IconImage::kSize, IconImage::kSize));
    for (int y = 0; y < IconImage::kSize; ++y) {
        for (int x = 0; x < IconImage::kSize; ++x) {
            const int index = icon->PixelAt(x, y);
            const QRgb pixel = image.pixel(x, y);
            if (index == IconImage::kTransparent) {
                EXPECT_EQ(qAlpha(pixel), 0) << x << ", " << y;
            } else {
                EXPECT_EQ(qAlpha(pixel), 255) << x << ", " << y;
                // A palette entry carries no alpha, so the mask drops the image's top byte before
                // the two are compared.
                EXPECT_EQ(pixel & 0xFFFFFFu, icon->palette[static_cast<std::size_t>(index)]) << x << ", " << y;
            }
        }
    }
}

TEST(AppIcon, UnknownIconGivesANullImage)
{
    EXPECT_TRUE(RenderIcon(4242).isNull());
    EXPECT_FALSE(AppIcon().isNull());
    EXPECT_EQ(AppIcon().availableSizes().value(0), QSize(32, 32));
}

}  // namespace
