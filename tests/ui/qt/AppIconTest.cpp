/*
 * Compares the rendered application icon with the palette grid it is drawn from. The first test
 * ties the unscaled image to the grid, and the second then takes that image as its reference for
 * enlarged ones. The last covers the inputs that give a null image and the largest factor
 * accepted.
 */
#include <gtest/gtest.h>

#include "res/IconImage.h"
#include "res/Resource.h"
#include "ui/qt/AppIcon.h"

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
            // A transparent pixel is checked for its alpha alone; the index is used to look up the
            // palette only in the other branch.
            if (index == IconImage::kTransparent) {
                EXPECT_EQ(qAlpha(pixel), 0) << x << ", " << y;
            } else {
                EXPECT_EQ(qAlpha(pixel), 255) << x << ", " << y;
                // The mask drops the alpha byte, leaving the red, green and blue that the palette
                // entry holds.
                EXPECT_EQ(pixel & 0xFFFFFFu, icon->palette[static_cast<std::size_t>(index)]) << x << ", " << y;
            }
        }
    }
}

// The installed 64, 128 and 256 pixel icons: every grid pixel a solid square of its colour, nothing blended.
TEST(AppIcon, EnlargedImageRepeatsEachPixelAsASquare)
{
    const QImage original = RenderIcon(kIconApp);
    for (const int factor : {2, 4, 8}) {
        const QImage enlarged = RenderIcon(kIconApp, factor);
        ASSERT_EQ(enlarged.size(), original.size() * factor) << factor;
        int mismatches = 0;
        // Integer division maps each square back to its source: at factor 4, columns 4 to 7 all
        // compare with original column 1. Mismatches are counted, so a bad image gives one message
        // per factor, not one per pixel.
        for (int y = 0; y < enlarged.height(); ++y) {
            for (int x = 0; x < enlarged.width(); ++x)
                mismatches += enlarged.pixel(x, y) != original.pixel(x / factor, y / factor) ? 1 : 0;
        }
        EXPECT_EQ(mismatches, 0) << factor;
    }
}

TEST(AppIcon, UnknownIconOrFactorOutOfRangeGivesANullImage)
{
    EXPECT_TRUE(RenderIcon(4242).isNull());
    // 33 is the first factor above the limit; 32 still works and gives 32 x 32 = 1024 pixels.
    for (const int factor : {-1, 0, 33}) EXPECT_TRUE(RenderIcon(kIconApp, factor).isNull()) << factor;
    EXPECT_EQ(RenderIcon(kIconApp, 32).width(), 1024);
    EXPECT_FALSE(AppIcon().isNull());
    EXPECT_EQ(AppIcon().availableSizes().value(0), QSize(32, 32));
}

}  // namespace
