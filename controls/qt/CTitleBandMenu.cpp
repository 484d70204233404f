/*
 * Builds a popup menu headed by a painted title band, which is a menu entry holding a small
 * widget. The widget keeps no look of its own: its size hint comes from MeasureItem and its
 * painting from DrawItem, both reading the menu's title and font. SetTitle creates that entry on
 * its first call and afterwards only refreshes it. Commands travel as integers in each action's
 * data, which is how a triggered entry becomes a commandChosen signal and how EnableCommand finds
 * its entries.
 */
#include "controls/qt/CTitleBandMenu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWidgetAction>

#include "controls/TitleBandGeometry.h"
#include "controls/qt/QtRect.h"
#include "platform/qt/SystemColours.h"

namespace {

// The band entry's face: all its painting is the menu's DrawItem, so the menu's colours apply at once.
class TitleBandWidget : public QWidget {
public:
    explicit TitleBandWidget(const CTitleBandMenu* menu, QWidget* parent) : QWidget(parent), m_menu(menu)
    {
        setObjectName(QStringLiteral("titleBand"));
    }

    QSize sizeHint() const override { return m_menu->MeasureItem(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_menu->DrawItem(&painter, {0, 0, width(), height()});
    }

private:
    const CTitleBandMenu* m_menu;
};

}  // namespace

CTitleBandMenu::CTitleBandMenu(QWidget* parent)
    : QMenu(parent),
      m_crBandRight(SystemColours::Get(SystemColours::Role::GradientActiveCaption)),
      m_crBandLeft(SystemColours::Get(SystemColours::Role::ActiveCaption)),
      m_crTitle(SystemColours::Get(SystemColours::Role::CaptionText)),
      m_titleFont(QApplication::font())
{
    m_titleFont.setWeight(QFont::Bold);
    connect(this, &QMenu::triggered, this, [this](QAction* action) {
        bool isCommand = false;
        const int command = action->data().toInt(&isCommand);
        // An action whose data does not convert to an integer emits nothing; command 0 still
        // counts, because the flag decides and not the value.
        if (isCommand)
            emit commandChosen(command);
    });
}

bool CTitleBandMenu::SetTitle(const std::string& title)
{
    m_strTitle = title;
    if (!m_bandAction) {
        m_bandAction = new QWidgetAction(this);
        m_bandAction->setDefaultWidget(new TitleBandWidget(this, this));
        m_bandAction->setEnabled(false);
        // A null position appends, so the band also lands first in an empty menu; with entries
        // already present it goes before the first of them.
        insertAction(actions().isEmpty() ? nullptr : actions().constFirst(), m_bandAction);
    }
    if (QWidget* band = m_bandAction->defaultWidget()) {
        // The size hint follows the title's width, so the layout must ask again; the repaint
        // covers a new title of the same size.
        band->updateGeometry();
        band->update();
    }
    return true;
}

QAction* CTitleBandMenu::AppendCommand(int command, const std::string& text)
{
    QAction* action = addAction(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    action->setData(command);
    return action;
}

void CTitleBandMenu::EnableCommand(int command, bool enable)
{
    for (QAction* action : actions()) {
        bool isCommand = false;
        // The band's action carries no data and toInt gives 0 for it, so without the flag a call
        // for command 0 would reach the band too.
        if (action->data().toInt(&isCommand) == command && isCommand)
            action->setEnabled(enable);
    }
}

QAction* CTitleBandMenu::BandAction() const
{
    return m_bandAction;
}

int CTitleBandMenu::CheckMarkWidth() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
}

QSize CTitleBandMenu::MeasureItem() const
{
    const QFontMetrics metrics(m_titleFont);
    const QString title = QString::fromLocal8Bit(m_strTitle.data(), static_cast<qsizetype>(m_strTitle.size()));
    const Size size = TitleBandSize(CheckMarkWidth(), {metrics.horizontalAdvance(title), metrics.height()});
    return {size.width, size.height};
}

void CTitleBandMenu::DrawItem(QPainter* painter, const Rect& item) const
{
    const bool gradient = m_crBandLeft != m_crBandRight;
    const Rect fill = TitleBandFillRect(item, gradient);
    painter->save();
    if (gradient) {
        // Through pixel centres, so the first column is exactly the left colour and the last the right one.
        QLinearGradient brush(fill.left + 0.5, fill.top, fill.right - 0.5, fill.top);
        // For a fill from 0 to 100 the brush runs from 0.5 to 99.5, the centres of columns 0 and
        // 99; both ends share one y, so the colour changes only from left to right.
        brush.setColorAt(0, m_crBandLeft);
        brush.setColorAt(1, m_crBandRight);
        painter->fillRect(ToQRect(fill), brush);
    } else {
        painter->fillRect(ToQRect(fill), m_crBandLeft);
    }
    painter->setFont(m_titleFont);
    painter->setPen(m_crTitle);
    painter->drawText(ToQRect(TitleBandTextRect(item, gradient, CheckMarkWidth())),
                      static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                      QString::fromLocal8Bit(m_strTitle.data(), static_cast<qsizetype>(m_strTitle.size())));
    painter->restore();
}
