/*
 * Checks the coloured title band that CTitleBandMenu puts above its commands. The drawing tests
 * set the menu's colour members and title, paint the band into an image through Draw and compare
 * pixels. The tests of choosing run the menu's own loop through WhileShown and count the signals
 * that mouse and keyboard cause. Both rest on the order of entries from SetUp: the band, then the
 * two commands.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include "ColourPrinter.h"
#include "controls/TitleBandGeometry.h"
#include "controls/qt/CTitleBandMenu.h"
#include "platform/qt/SystemColours.h"

namespace {

constexpr int kCopy = 1006;
constexpr int kSelectAll = 1007;
const QColor kLeft(10, 200, 30);
const QColor kRight(50, 0, 250);
const QColor kTitle(255, 255, 0);
// The fill of the image before drawing, distinct from the band and title colours so that an
// unpainted pixel shows.
const QColor kUntouched(Qt::magenta);

class TitleBandMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first SetTitle inserts the band, so the actions are the band at 0, Copy at 1 and
        // Select All at 2, the places the tests use.
        m_menu.SetTitle("Zentrik");
        m_menu.AppendCommand(kCopy, "Copy To Clipboard\tCtrl+C");
        m_menu.AppendCommand(kSelectAll, "Select All\tCtrl+A");
    }

    QImage Draw(const Rect& item)
    {
        // The image reaches two pixels beyond the item at the right and the bottom, so the tests
        // can read pixels just outside it.
        QImage image(item.right + 2, item.bottom + 2, QImage::Format_RGB32);
        image.fill(kUntouched);
        QPainter painter(&image);
        m_menu.DrawItem(&painter, item);
        return image;
    }

    // Opens the menu, lets `act` work on it from inside its loop, then closes it.
    void WhileShown(const std::function<void()>& act)
    {
        // The timer must be set before exec, which returns only when the menu closes. A failed
        // ASSERT inside act leaves only act, so close still runs and the test can't hang there.
        QTimer::singleShot(0, &m_menu, [this, act] {
            act();
            m_menu.close();
        });
        m_menu.exec(QPoint(20, 20));
    }

    CTitleBandMenu m_menu;
};

TEST_F(TitleBandMenu, ColoursStartFromTheSystemColours)
{
    // This menu never had a title set, unlike the one of the fixture.
    const CTitleBandMenu fresh;
    EXPECT_EQ(fresh.m_crBandLeft, SystemColours::Get(SystemColours::Role::ActiveCaption));
    EXPECT_EQ(fresh.m_crBandRight, SystemColours::Get(SystemColours::Role::GradientActiveCaption));
    EXPECT_EQ(fresh.m_crTitle, SystemColours::Get(SystemColours::Role::CaptionText));
    EXPECT_TRUE(fresh.actions().isEmpty()) << "no band before SetTitle";
    EXPECT_TRUE(fresh.TitleFont().bold());
}

TEST_F(TitleBandMenu, BandIsTheFirstDisabledEntryAboveTheCommands)
{
    const QList<QAction*> actions = m_menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0], m_menu.BandAction());
    EXPECT_NE(qobject_cast<QWidgetAction*>(actions[0]), nullptr);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[0]->data().isValid()) << "the band carries no command";
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Copy To Clipboard\tCtrl+C"));
    EXPECT_EQ(actions[1]->data().toInt(), kCopy);

    m_menu.SetTitle("Other");
    EXPECT_EQ(m_menu.actions().size(), 3) << "the band goes in once";
    EXPECT_EQ(m_menu.GetTitle(), "Other");
}

TEST_F(TitleBandMenu, ChoosingTheBandSendsNothingAndAnEntrySendsItsCommand)
{
    QSignalSpy chosen(&m_menu, &CTitleBandMenu::commandChosen);
    QSignalSpy triggered(&m_menu, &QMenu::triggered);
    WhileShown([this] {
        QWidget* band = m_menu.findChild<QWidget*>(QStringLiteral("titleBand"));
        ASSERT_NE(band, nullptr);
        ASSERT_TRUE(band->isVisible());
        QTest::mouseMove(band);
        QTest::mouseClick(band, Qt::LeftButton);
        // Home moves to the first entry that can be highlighted, which must not be the band.
        QTest::keyClick(&m_menu, Qt::Key_Home);
        EXPECT_NE(m_menu.activeAction(), m_menu.BandAction()) << "the band never highlights";
    });
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(chosen.count(), 0);

    WhileShown([this] {
        // The geometry is read while the menu is shown, when its entries have been laid out.
        const QRect entry = m_menu.actionGeometry(m_menu.actions()[2]);
        QTest::mouseClick(&m_menu, Qt::LeftButton, {}, entry.center());
    });
    // The count was still 0 after the clicks on the band, so this one signal comes from the entry.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), kSelectAll);
}

TEST_F(TitleBandMenu, DisabledCommandIsNotSent)
{
    QSignalSpy chosen(&m_menu, &CTitleBandMenu::commandChosen);
    m_menu.EnableCommand(kCopy, false);
    // No entry has this number, so the call must do nothing, and Select All stays enabled.
    m_menu.EnableCommand(9999, false);
    EXPECT_FALSE(m_menu.actions()[1]->isEnabled());
    EXPECT_TRUE(m_menu.actions()[2]->isEnabled());
    WhileShown([this] {
        QTest::mouseClick(&m_menu, Qt::LeftButton, {}, m_menu.actionGeometry(m_menu.actions()[1]).center());
    });
    EXPECT_EQ(chosen.count(), 0);
    m_menu.EnableCommand(kCopy, true);
    EXPECT_TRUE(m_menu.actions()[1]->isEnabled());
}

TEST_F(TitleBandMenu, MeasuredSizeIsCheckWidthPlusTitlePlusPadding)
{
    const QFontMetrics metrics(m_menu.TitleFont());
    const int check = m_menu.CheckMarkWidth();
    EXPECT_GT(check, 0);
    // With a check mark of 16, a title 50 wide and a font height of 14, the size is 16 + 50 + 10 =
    // 76 by 14 + 2 = 16.
    EXPECT_EQ(m_menu.MeasureItem(),
              QSize(check + metrics.horizontalAdvance(QStringLiteral("Zentrik")) + 10, metrics.height() + 2));
    m_menu.SetTitle("A much longer title");
    EXPECT_EQ(m_menu.MeasureItem().width(),
              check + metrics.horizontalAdvance(QStringLiteral("A much longer title")) + 10);
}

TEST_F(TitleBandMenu, DifferentColoursPaintAGradientThatLeavesTheLastColumnAndRow)
{
    m_menu.m_crBandLeft = kLeft;
    m_menu.m_crBandRight = kRight;
    m_menu.m_crTitle = kTitle;
    // An empty title leaves only the band, so no letter can cover the points that are read.
    m_menu.SetTitle("");
    const QImage image = Draw({0, 0, 110, 15});
    EXPECT_EQ(image.pixelColor(0, 0), kLeft);
    EXPECT_EQ(image.pixelColor(0, 13), kLeft) << "the same colour down each column";
    // Column 108 is the last one painted, as the gradient leaves out column 109 and row 14. The
    // three channels together change by 460 across the band, about four per column, so a
    // difference of 12 allows roughly three columns.
    const QColor nearRight = image.pixelColor(108, 7);
    EXPECT_LE(std::abs(nearRight.red() - kRight.red()) + std::abs(nearRight.green() - kRight.green()) +
                  std::abs(nearRight.blue() - kRight.blue()),
              12);
    const QColor middle = image.pixelColor(54, 7);
    EXPECT_NE(middle, kLeft);
    EXPECT_NE(middle, kRight);
    EXPECT_EQ(image.pixelColor(109, 7), kUntouched);
    EXPECT_EQ(image.pixelColor(50, 14), kUntouched);
}

TEST_F(TitleBandMenu, EqualColoursPaintASolidBandOverTheWholeItem)
{
    m_menu.m_crBandLeft = kRight;
    m_menu.m_crBandRight = kRight;
    m_menu.SetTitle("");
    const QImage image = Draw({0, 0, 110, 15});
    // Equal colours take the other way of painting, which also covers column 109 and row 14.
    for (const QPoint p : {QPoint(0, 0), QPoint(54, 7), QPoint(109, 7), QPoint(50, 14), QPoint(109, 14)})
        EXPECT_EQ(image.pixelColor(p), kRight) << p.x() << ", " << p.y();
    EXPECT_EQ(image.pixelColor(110, 7), kUntouched);
}

TEST_F(TitleBandMenu, TitleStartsBehindTheCheckMarkInTheTitleColour)
{
    m_menu.m_crBandLeft = kRight;
    m_menu.m_crBandRight = kRight;
    m_menu.m_crTitle = kTitle;
    m_menu.SetTitle("WWWW");
    const QSize size = m_menu.MeasureItem();
    const QImage image = Draw({0, 0, size.width(), size.height()});
    // Of the ten pixels of padding, eight lie before the title, which leaves two behind it.
    const int textLeft = m_menu.CheckMarkWidth() + 8;
    int titlePixels = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Here a blend at the edge of a letter counts as painted too, whereas titlePixels
            // counts only the pure title colour.
            const bool painted = image.pixelColor(x, y) != kRight;
            if (x < textLeft) {
                ASSERT_FALSE(painted) << "title left of its place at " << x << ", " << y;
            }
            titlePixels += image.pixelColor(x, y) == kTitle;
        }
    }
    EXPECT_GT(titlePixels, 0);
}

TEST_F(TitleBandMenu, ColoursAreReadAtEachDrawing)
{
    m_menu.m_crBandLeft = kLeft;
    m_menu.m_crBandRight = kLeft;
    m_menu.SetTitle("");
    EXPECT_EQ(Draw({0, 0, 40, 10}).pixelColor(5, 5), kLeft);
    // Only the members change between the two drawings, with no call to the menu, so a colour kept
    // from the first one would show.
    m_menu.m_crBandLeft = kTitle;
    m_menu.m_crBandRight = kTitle;
    EXPECT_EQ(Draw({0, 0, 40, 10}).pixelColor(5, 5), kTitle);
}

}  // namespace
