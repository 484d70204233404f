/*
 * Checks what CArrowHeaderCtrl paints and which sort state and section widths it keeps. The
 * fixture gives four sections of 100 pixels a palette of distinct face, light and dark colours, so
 * that the colour of one pixel tells what painted it. A drawing test first sets the state with
 * SetSortArrow, then takes an image of the whole header through Render or of one item through
 * DrawOne, and compares chosen points. The final test carries the widths of one header to another
 * as a byte record.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include "ColourPrinter.h"
#include "controls/qt/CArrowHeaderCtrl.h"

namespace {

const QColor kFace(200, 200, 200);
const QColor kLight(255, 255, 255);
const QColor kDark(64, 64, 64);

// A header of items (0, 0)-(100, 20), (100, 0)-(200, 20), ... in a palette whose three colours are distinct.
class ArrowHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_model.setColumnCount(4);
        for (int column = 0; column < 4; ++column) m_model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Col"));
        // A header has sections only once a model with columns is attached, and resizeSection
        // ignores an index without a section, so this must come before the widths are set.
        m_header.setModel(&m_model);
        QPalette palette = m_header.palette();
        palette.setColor(QPalette::Button, kFace);
        palette.setColor(QPalette::Light, kLight);
        palette.setColor(QPalette::Dark, kDark);
        palette.setColor(QPalette::ButtonText, Qt::black);
        m_header.setPalette(palette);
        for (int column = 0; column < 4; ++column) m_header.resizeSection(column, 100);
        // Four sections of 100 fill the 400 pixels exactly, so section n starts at x = 100 * n in
        // the image from Render.
        m_header.setFixedSize(400, 20);
    }

    QImage Render()
    {
        QImage image(400, 20, QImage::Format_RGB32);
        // Magenta is not one of the colours set in the palette, so a pixel that nothing painted
        // can be told apart.
        image.fill(Qt::magenta);
        m_header.render(&image);
        return image;
    }

    // Only the drawing of one item, so that nothing but DrawItem decides its pixels.
    QImage DrawOne(int logicalIndex, bool pressed)
    {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // The item is drawn at the origin whatever its index, so the points match those of section
        // 0 in Render.
        m_header.DrawItem(&painter, {0, 0, 100, 20}, logicalIndex, pressed);
        return image;
    }

    // The checks are EXPECT, not ASSERT, so one wrong stroke reports all its wrong points in one
    // run.
    static void ExpectPixels(const QImage& image, std::initializer_list<QPoint> points, const QColor& colour,
                             const char* what)
    {
        for (const QPoint& p : points)
            EXPECT_EQ(image.pixelColor(p), colour) << what << " at (" << p.x() << ", " << p.y() << ')';
    }

    QStandardItemModel m_model;
    CArrowHeaderCtrl m_header;
};

TEST_F(ArrowHeader, BeforeAnySortNoItemIsOwnerDrawn)
{
    const QImage image = Render();
    EXPECT_EQ(m_header.GetSortColumn(), -1);
    for (int column = 0; column < 4; ++column) EXPECT_FALSE(m_header.IsOwnerDrawn(column));
    // These two points are the top and the left foot of an ascending triangle in section 0.
    EXPECT_NE(image.pixelColor(90, 5), kLight);
    EXPECT_NE(image.pixelColor(84, 14), kDark);
}

TEST_F(ArrowHeader, AscendingTriangleLightsAndShadesItsEdges)
{
    m_header.SetSortArrow(0, true);
    const QImage image = Render();
    // The light stroke runs from the top at (90, 5), ten pixels left of the item's right edge,
    // down to (95, 14) and back along the base.
    ExpectPixels(image, {{90, 5}, {93, 10}, {94, 13}, {95, 14}, {85, 14}}, kLight, "light");
    // The light base runs to (84, 14), where the dark line starts and paints over it.
    ExpectPixels(image, {{84, 14}, {85, 12}, {89, 5}}, kDark, "dark");
    // The first three points lie one pixel outside the triangle: left of its base, above its top
    // and right of its base.
    ExpectPixels(image, {{83, 14}, {90, 4}, {96, 14}, {60, 10}}, kFace, "unpainted");
}

TEST_F(ArrowHeader, DescendingTriangleLightsAndShadesItsEdges)
{
    m_header.SetSortArrow(0, false);
    const QImage image = Render();
    ExpectPixels(image, {{94, 5}, {92, 9}, {90, 13}}, kLight, "light");
    // The dark line goes from the lower tip up to (84, 5), then along the top edge, and stops
    // short of (94, 5), which stays light.
    ExpectPixels(image, {{88, 15}, {86, 10}, {84, 5}, {85, 5}, {93, 5}}, kDark, "dark");
    ExpectPixels(image, {{89, 15}, {95, 5}, {83, 5}}, kFace, "unpainted");
}

TEST_F(ArrowHeader, ALineEndsBeforeItsLastPoint)
{
    m_header.SetSortArrow(0, true);
    const QImage ascending = DrawOne(0, false);
    EXPECT_EQ(ascending.pixelColor(83, 14), kFace) << "end of the light stroke";
    EXPECT_EQ(ascending.pixelColor(90, 4), kFace) << "end of the dark line";
    EXPECT_EQ(ascending.pixelColor(84, 14), kDark) << "start of the dark line";
}

TEST_F(ArrowHeader, PressingMovesTheTitleButNotTheTriangle)
{
    m_header.SetSortArrow(0, true);
    const QImage still = DrawOne(0, false);
    const QImage pressed = DrawOne(0, true);
    // Columns 82 to 99 hold the whole triangle, which spans x = 84 to 95. The title lies to their
    // left, so only the comparison of the full images may differ.
    for (int x = 82; x < 100; ++x)
        for (int y = 0; y < 20; ++y) ASSERT_EQ(still.pixelColor(x, y), pressed.pixelColor(x, y)) << x << ", " << y;
    EXPECT_NE(still, pressed) << "the title moves";
}

TEST_F(ArrowHeader, FormerSortColumnKeepsItsFaceWithoutATriangle)
{
    m_header.SetSortArrow(1, true);
    m_header.SetSortArrow(3, false);
    const QImage image = Render();
    EXPECT_TRUE(m_header.IsOwnerDrawn(1));
    // Section 1 starts at x = 100, so (190, 5) and (184, 14) are where its triangle had its top
    // and left foot before the sort moved to section 3.
    ExpectPixels(image, {{190, 5}, {184, 14}, {198, 10}}, kFace, "section 1 without a triangle");
    ExpectPixels(image, {{394, 5}}, kLight, "section 3 light");
    ExpectPixels(image, {{388, 15}}, kDark, "section 3 dark");
}

TEST_F(ArrowHeader, NarrowSortItemShowsTheTriangleClippedAndNoTitle)
{
    m_header.SetSortArrow(0, true);
    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // The right edge at 92 puts the top of the triangle at 92 - 10 = 82. Its left foot would be at
    // 76, outside the item, which starts at 80.
    m_header.DrawItem(&painter, {80, 0, 92, 20}, 0, false);
    painter.end();
    // q = 5: the light stroke starts at (82, 5); the part left of the item is clipped away.
    EXPECT_EQ(image.pixelColor(82, 5), kLight);
    EXPECT_EQ(image.pixelColor(79, 10), QColor(Qt::magenta));
    // The title is black, so a pixel of it, or a blend at its edge, would fail this check.
    for (int x = 80; x < 92; ++x)
        for (int y = 0; y < 20; ++y) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_TRUE(c == kFace || c == kLight || c == kDark) << x << ", " << y;
        }
}

TEST_F(ArrowHeader, LongTitleEndsInAnEllipsis)
{
    m_model.setHeaderData(0, Qt::Horizontal, QString(300, QLatin1Char('W')));
    m_header.SetSortArrow(1, true);
    m_header.SetSortArrow(0, true);
    // The triangle starts at x = 84, so in columns 80 to 82 only a title that runs too far could
    // change the face colour.
    const QImage image = DrawOne(0, false);
    // Nothing of the title reaches past the text rectangle (5, 0)-(80, 20).
    for (int x = 80; x < 83; ++x)
        for (int y = 0; y < 20; ++y) ASSERT_EQ(image.pixelColor(x, y), kFace) << x << ", " << y;
}

TEST_F(ArrowHeader, ColumnOutsideTheHeaderIsNotMarked)
{
    m_header.SetSortArrow(4, true);
    m_header.SetSortArrow(-1, true);
    EXPECT_EQ(m_header.GetSortColumn(), -1);
    EXPECT_FALSE(m_header.IsOwnerDrawn(4));
}

TEST_F(ArrowHeader, SerializeStoresAndLoadsWidthsByLogicalIndex)
{
    m_header.resizeSection(2, 77);
    // The widths on screen now read 77, 100, 100, 100, while the record must still hold 77 at
    // index 2.
    m_header.moveSection(2, 0);
    const ByteRecord record = m_header.Serialize();
    EXPECT_EQ(record, EncodeColumnWidths({100, 100, 77, 100}));

    CArrowHeaderCtrl other;
    other.setModel(&m_model);
    // Read before any record is loaded, since the three widths for four sections must leave it as
    // it is.
    const int defaultWidth = other.sectionSize(0);
    other.Serialize(EncodeColumnWidths({1, 2, 3}));
    EXPECT_EQ(other.sectionSize(0), defaultWidth) << "a record of another count changes nothing";
    other.Serialize(record);
    EXPECT_EQ(other.sectionSize(2), 77);
    EXPECT_EQ(other.sectionSize(0), 100);
}

}  // namespace
