/*
 * Checks how CResizeCtrl moves and sizes a window's child controls when the window is resized,
 * using real Qt widgets. The fixture builds a 564 by 301 dialog, shows it, attaches the kit and
 * registers five controls with their shares of any size change. Tests then resize the window
 * through ResizeBy or by dragging the grip and compare the geometry with worked-out positions. The
 * later tests cover refused registrations and the end of the attachment, whether by Detach or
 * because the window or the kit goes first.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QSizeGrip>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <iterator>
#include <memory>

#include "platform/qt/CResizeCtrl.h"

namespace {

// The number is stored as a dynamic property, which is what the kit looks controls up by; the
// object name is only a label. The parent owns the returned widget, so callers must not delete it.
QWidget* NumberedChild(QWidget* parent, int number, const QRect& geometry, bool visible = true)
{
    auto* child = new QPushButton(parent);
    child->setProperty(CResizeCtrl::kControlIdProperty, number);
    child->setObjectName(QStringLiteral("ctl%1").arg(number));
    child->setGeometry(geometry);
    child->setVisible(visible);
    return child;
}

// A window laid out like the main dialog, shown offscreen, with the kit attached and its controls registered.
class ResizeCtrlWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QDialog>();
        window->resize(564, 301);
        list = NumberedChild(window.get(), 1002, {11, 11, 453, 265});
        path = NumberedChild(window.get(), 1003, {11, 283, 467, 13});
        quit = NumberedChild(window.get(), 1, {477, 11, 77, 26});
        setPath = NumberedChild(window.get(), 1001, {477, 258, 77, 18});
        save = NumberedChild(window.get(), 1004, {477, 232, 77, 20});
        // This control is left unregistered in the set-up, so it has to stay put when the window
        // is resized.
        hidden = NumberedChild(window.get(), 1006, {477, 47, 77, 31}, false);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

        // The kit is attached while the window has its starting size, and that size is what the
        // expected positions in the tests are counted from.
        ASSERT_TRUE(resizer.Create(window.get()));
        resizer.SetGripEnabled(true);
        // The four numbers are percentages of the window's change in size: shift right, shift
        // down, growth in width, growth in height. With 0, 100, 100, 0 a control moves down with
        // the bottom edge and widens with the right one.
        ASSERT_TRUE(resizer.Add(1002, 0, 0, 100, 100));
        ASSERT_TRUE(resizer.Add(1003, 0, 100, 100, 0));
        ASSERT_TRUE(resizer.Add(1, 100, 0, 0, 0));
        ASSERT_TRUE(resizer.Add(1001, 100, 100, 0, 0));
        ASSERT_TRUE(resizer.Add(1004, 100, 100, 0, 0));
        // Takes the present 564 by 301 as the smallest size, so it has to come before any test
        // resizes the window.
        resizer.SetMinimumTrackingSize();
    }

    void ResizeBy(int dx, int dy)
    {
        // Pending events are handled before returning, so that callers read the geometry after the
        // controls have been moved.
        window->resize(window->width() + dx, window->height() + dy);
        QCoreApplication::processEvents();
    }

    // Declared before the window and so destroyed after it: in each fixture test the kit outlives
    // its window. The plain pointers below belong to the window and dangle once it is gone.
    CResizeCtrl resizer;
    std::unique_ptr<QDialog> window;
    QWidget* list = nullptr;
    QWidget* path = nullptr;
    QWidget* quit = nullptr;
    QWidget* setPath = nullptr;
    QWidget* save = nullptr;
    QWidget* hidden = nullptr;
};

TEST_F(ResizeCtrlWindow, WiderAndTallerWindowMovesTheRegisteredControls)
{
    ResizeBy(40, 30);
    ASSERT_EQ(window->size(), QSize(604, 331));
    // For a change of (40, 30) the list grows from 453 to 493 and from 265 to 295, while the path
    // moves from 283 to 313 and widens from 467 to 507.
    EXPECT_EQ(list->geometry(), QRect(11, 11, 493, 295));
    EXPECT_EQ(path->geometry(), QRect(11, 313, 507, 13));
    EXPECT_EQ(quit->geometry(), QRect(517, 11, 77, 26));
    EXPECT_EQ(setPath->geometry(), QRect(517, 288, 77, 18));
    EXPECT_EQ(save->geometry(), QRect(517, 262, 77, 20));
    EXPECT_EQ(hidden->geometry(), QRect(477, 47, 77, 31));
}

TEST_F(ResizeCtrlWindow, OddResizesAndBackRestoreTheStartLayout)
{
    const QRect listAtStart = list->geometry();
    const QRect pathAtStart = path->geometry();
    // The steps add up to (146, 94), so the window reaches 710 by 395 before it goes back. Many
    // uneven steps would show any drift that builds up from one resize to the next.
    const int steps[][2] = {{7, 3}, {13, 19}, {-5, 1}, {101, 77}, {-3, -11}, {33, 5}};
    for (const auto& step : steps) ResizeBy(step[0], step[1]);
    EXPECT_NE(list->geometry(), listAtStart);
    // Back in reverse, so the window never goes below its minimum size.
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) ResizeBy(-(*step)[0], -(*step)[1]);
    EXPECT_EQ(window->size(), QSize(564, 301));
    EXPECT_EQ(list->geometry(), listAtStart);
    EXPECT_EQ(path->geometry(), pathAtStart);
}

TEST_F(ResizeCtrlWindow, WindowCannotBeMadeSmallerThanAtSetUp)
{
    EXPECT_EQ(window->minimumSize(), QSize(564, 301));
    window->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(564, 301));
}

TEST_F(ResizeCtrlWindow, GripSitsInTheBottomRightCornerAboveTheControls)
{
    QWidget* grip = resizer.grip();
    ASSERT_NE(grip, nullptr);
    const int extent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window.get());
    EXPECT_EQ(grip->size(), QSize(extent, extent));
    EXPECT_EQ(grip->geometry().bottomRight(), window->rect().bottomRight());

    // A control that reaches into the corner stays below the grip.
    NumberedChild(window.get(), 77, {400, 200, 164, 101});
    ASSERT_TRUE(resizer.Add(77, 100, 100, 0, 0));
    ResizeBy(40, 30);
    EXPECT_EQ(grip->geometry().bottomRight(), window->rect().bottomRight());
    EXPECT_EQ(window->childAt(window->rect().bottomRight()), grip);

    resizer.SetGripEnabled(false);
    EXPECT_EQ(resizer.grip(), nullptr);
}

TEST_F(ResizeCtrlWindow, DraggingTheGripSizesTheWindowFromTheBottomRight)
{
    QWidget* grip = resizer.grip();
    ASSERT_NE(grip, nullptr);
    const QPoint topLeft = window->geometry().topLeft();
    const QPoint inside = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, inside);
    // Points are in the grip's own coordinates. The expected 604 by 331 means that this one move
    // accounts for all the growth and the release adds nothing.
    QTest::mouseMove(grip, inside + QPoint(40, 30));
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, inside + QPoint(40, 30));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry().topLeft(), topLeft);
    EXPECT_EQ(window->size(), QSize(604, 331));
    EXPECT_EQ(list->geometry(), QRect(11, 11, 493, 295));
}

TEST_F(ResizeCtrlWindow, ResizeArrivingWhileABatchIsAppliedIsIgnored)
{
    // A control that grows the window again while it is being moved.
    struct Regrow : QObject {
        QWidget* window;
        bool done = false;
        explicit Regrow(QWidget* w) : window(w) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize && !done) {
                // Set before the nested resize, since that may send the list another resize event
                // and would otherwise grow the window again without end.
                done = true;
                window->resize(window->width() + 10, window->height());
            }
            return false;
        }
    } regrow(window.get());
    list->installEventFilter(&regrow);

    ResizeBy(40, 0);
    EXPECT_TRUE(regrow.done);
    // The window ends at 564 + 40 + 10 = 614, but the list only at 453 + 40 = 493: the extra 10
    // arrived during the batch and was not passed on to the controls.
    EXPECT_EQ(window->width(), 614);
    EXPECT_EQ(list->width(), 493);
}

TEST_F(ResizeCtrlWindow, RefusesControlsItCannotFindOrWhoseSharesAreOutOfBounds)
{
    EXPECT_FALSE(resizer.Add(4242, 0, 0, 0, 0));
    EXPECT_FALSE(resizer.Add(nullptr, 0, 0, 0, 0));
    // Shift and growth along one axis may not exceed 100 together, and 50 + 51 = 101 does. The
    // next call breaks the limit with a single share. The last one accepts the same control, so
    // neither refusal is due to its being hidden.
    EXPECT_FALSE(resizer.Add(1006, 50, 0, 51, 0));
    EXPECT_FALSE(resizer.Add(1006, 0, 0, 0, 101));
    EXPECT_TRUE(resizer.Add(hidden, 0, 0, 0, 0));
}

TEST_F(ResizeCtrlWindow, DetachedKitNoLongerMovesControlsAndTakesItsGripAway)
{
    resizer.Detach();
    EXPECT_FALSE(resizer.IsAttached());
    EXPECT_EQ(window->findChild<QSizeGrip*>(), nullptr);
    ResizeBy(40, 30);
    EXPECT_EQ(list->geometry(), QRect(11, 11, 453, 265));
    EXPECT_FALSE(resizer.Add(1002, 0, 0, 100, 100));
}

TEST_F(ResizeCtrlWindow, KitGivesTheWindowBackWhenTheWindowIsDestroyed)
{
    // The dialog object survives this call: the test goes on resizing it, and the fixture still
    // owns it. Only the kit's hold on it has ended.
    CSubclassWnd::DestroyWindow(window.get());
    EXPECT_FALSE(resizer.IsAttached());
    EXPECT_EQ(window->findChild<QSizeGrip*>(), nullptr);
    ResizeBy(40, 30);
    EXPECT_EQ(list->geometry(), QRect(11, 11, 453, 265));
}

TEST_F(ResizeCtrlWindow, KitOutlivingItsWindowLetsGoOfIt)
{
    // Deletes the dialog with all its children, the grip included, so the kit has to return null
    // here rather than its old pointer. The fixture's control pointers must not be used after this
    // line.
    window.reset();
    EXPECT_FALSE(resizer.IsAttached());
    EXPECT_EQ(resizer.grip(), nullptr);
    EXPECT_FALSE(resizer.Add(1002, 0, 0, 100, 100));
}

TEST(ResizeCtrl, WindowOutlivingTheKitKeepsItsLayout)
{
    QDialog window;
    window.resize(200, 100);
    QWidget* child = NumberedChild(&window, 5, {10, 10, 50, 20});
    {
        CResizeCtrl resizer;
        ASSERT_TRUE(resizer.Create(&window));
        resizer.SetGripEnabled(true);
        ASSERT_TRUE(resizer.Add(5, 0, 0, 100, 0));
    }
    EXPECT_EQ(window.findChild<QSizeGrip*>(), nullptr);
    window.show();
    window.resize(260, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(child->geometry(), QRect(10, 10, 50, 20));
}

TEST(ResizeCtrl, FindsControlsByTheirNumberOnly)
{
    QDialog window;
    QWidget* numbered = NumberedChild(&window, 1002, {0, 0, 10, 10});
    auto* unnumbered = new QTreeView(&window);
    // The name looks like that of a numbered control, but without the property the lookup must not
    // find it.
    unnumbered->setObjectName(QStringLiteral("ctl1003"));
    EXPECT_EQ(CResizeCtrl::FindControl(&window, 1002), numbered);
    EXPECT_EQ(CResizeCtrl::FindControl(&window, 1003), nullptr);
    EXPECT_EQ(CResizeCtrl::FindControl(nullptr, 1002), nullptr);

    CResizeCtrl unattached;
    // The control itself is valid, so the refusal comes from the kit having no window.
    EXPECT_FALSE(unattached.Add(numbered, 0, 0, 0, 0));
    EXPECT_FALSE(unattached.Create(nullptr));
}

}  // namespace
