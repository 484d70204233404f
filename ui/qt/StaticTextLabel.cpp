/*
 * Lays out and paints a label's text itself instead of leaving it to QLabel, with a tab stop of
 * its own. Layout splits the text into paragraphs, measures the tab-led ones to choose the tab
 * stop and breaks each paragraph into positioned lines. Painting and LaidOutLines both call it
 * afresh, so no stored layout can go stale.
 */
#include "ui/qt/StaticTextLabel.h"

#include <QPainter>
#include <QTextOption>

#include "ui/StaticTextTabs.h"
#include "ui/qt/TemplateDialog.h"

namespace {

// The lines of a text that begin with tabs, as the tab-stop rule reads them.
std::vector<TabLedLine> TabLedLines(const QStringList& paragraphs, const QFontMetrics& metrics)
{
    std::vector<TabLedLine> lines;
    for (const QString& paragraph : paragraphs) {
        int tabs = 0;
        while (tabs < paragraph.size() && paragraph.at(tabs) == QLatin1Char('\t')) ++tabs;
        // The width is that of the text after the leading tabs: two tabs and "AB" give 2 and the
        // width of AB. Paragraphs without a leading tab take no part.
        if (tabs > 0)
            lines.push_back({tabs, metrics.horizontalAdvance(paragraph.mid(tabs))});
    }
    return lines;
}

}  // namespace

StaticTextLabel::StaticTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

std::vector<std::unique_ptr<QTextLayout>> StaticTextLabel::Layout() const
{
    const QStringList paragraphs = text().split(QLatin1Char('\n'));
    const QRect contents = contentsRect();
    const QFontMetrics metrics(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(StaticTextTabStop(TemplateDialog::DialogUnitsFor(font()).averageCharWidth(),
                                                contents.width(), TabLedLines(paragraphs, metrics)));
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal y = 0;
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The line's height is known only once its width has been set, and y runs on across
            // paragraphs to stack them.
            line.setLineWidth(contents.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

QStringList StaticTextLabel::LaidOutLines() const
{
    QStringList lines;
    for (const std::unique_ptr<QTextLayout>& layout : Layout()) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append(layout->text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

void StaticTextLabel::paintEvent(QPaintEvent* event)
{
    // QFrame's paint draws the frame alone; QLabel's would also draw the text, under the text
    // drawn here.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QPointF origin = contentsRect().topLeft();
    for (const std::unique_ptr<QTextLayout>& layout : Layout()) layout->draw(&painter, origin);
}
