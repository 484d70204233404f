/*
 * Draws the header sections that have been marked as sort columns and converts the section widths
 * to and from a byte record. SetSortArrow records the column and direction and requests a repaint;
 * paintSection then sends marked sections to DrawItem and leaves the others to QHeaderView.
 * DrawItem takes its geometry from the item's rectangle and shows the triangle on the current sort
 * column, so a column sorted earlier keeps this drawing but loses its triangle. The two Serialize
 * overloads are separate from painting and go by logical index.
 */
#include "controls/qt/CArrowHeaderCtrl.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "controls/HeaderItemGeometry.h"
#include "controls/qt/QtRect.h"
#include "platform/qt/SystemColours.h"

namespace {

// The platform's header hands the title over through a 256-byte buffer.
constexpr qsizetype kMaxTitleLength = 254;

// Sets the painter's pen and leaves it changed; DrawItem's save and restore undo that.
void DrawStrokes(QPainter* painter, const std::vector<PenStroke>& strokes, const QColor& colour)
{
    painter->setPen(colour);
    for (const PenStroke& stroke : strokes) {
        // drawLine would paint the end point too; plotting our own pixels keeps the line short of it.
        for (const Point& p : StrokePixels(stroke)) painter->drawPoint(p.x, p.y);
    }
}

}  // namespace

CArrowHeaderCtrl::CArrowHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CArrowHeaderCtrl::SetSortArrow(int column, bool ascending)
{
    // Because -1 is refused as well, a sort mark once set can be moved to another column but not
    // cleared through here.
    if (column < 0 || column >= count())
        return;
    m_nSortColumn = column;
    m_bAscending = ascending;
    // The flags grow on demand up to the highest column marked, and new entries start as false.
    if (m_ownerDrawn.size() <= static_cast<std::size_t>(column))
        m_ownerDrawn.resize(static_cast<std::size_t>(column) + 1, false);
    m_ownerDrawn[static_cast<std::size_t>(column)] = true;
    viewport()->update();
}

bool CArrowHeaderCtrl::IsOwnerDrawn(int column) const
{
    // A column beyond the flags was never marked, so the size test must come before the lookup.
    return column >= 0 && static_cast<std::size_t>(column) < m_ownerDrawn.size() &&
           m_ownerDrawn[static_cast<std::size_t>(column)];
}

void CArrowHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!IsOwnerDrawn(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    const bool pressed = option.state.testFlag(QStyle::State_Sunken);
    // QRect::right() is left + width - 1, while Rect wants the edge just outside, so right and
    // bottom are built from width and height.
    DrawItem(painter, {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}, logicalIndex,
             pressed);
}

void CArrowHeaderCtrl::DrawItem(QPainter* painter, const Rect& item, int logicalIndex, bool pressed) const
{
    const bool sortColumn = logicalIndex == m_nSortColumn;
    painter->save();
    // Without antialiasing each plotted point colours one whole pixel instead of blending into its
    // neighbours.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Intersecting keeps a clip that the caller has already set, rather than widening it to the
    // item.
    painter->setClipRect(ToQRect(item), Qt::IntersectClip);
    painter->fillRect(ToQRect(item), SystemColours::Get(SystemColours::Role::BtnFace, palette()));

    const Rect textRect = HeaderTextRect(item, pressed, sortColumn);
    // A narrow item may leave no width for the title; the triangle below is still drawn.
    if (textRect.left < textRect.right) {
        QAbstractItemModel* itemModel = model();
        const QString title =
            itemModel
                ? itemModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString().left(kMaxTitleLength)
                : QString();
        // A model that gives no alignment yields 0, so no flag is set and the title falls back to
        // left.
        const Qt::Alignment format =
            itemModel ? Qt::Alignment::fromInt(
                            itemModel->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt())
                      : Qt::Alignment();
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (format.testFlag(Qt::AlignHCenter))
            horizontal = Qt::AlignHCenter;
        else if (format.testFlag(Qt::AlignRight))
            horizontal = Qt::AlignRight;
        const QRect box = ToQRect(textRect);
        painter->setFont(font());
        painter->setPen(palette().color(QPalette::ButtonText));
        const QString shown = painter->fontMetrics().elidedText(title, Qt::ElideRight, box.width());
        painter->drawText(box, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }

    if (sortColumn) {
        const SortTriangle triangle = HeaderSortTriangle(item, m_bAscending);
        // Light goes first: when ascending, both colours cover the pixel (r - 3q - 1, b - q - 1),
        // and the dark one has to stay on top.
        DrawStrokes(painter, triangle.light, SystemColours::Get(SystemColours::Role::BtnHighlight, palette()));
        DrawStrokes(painter, triangle.dark, SystemColours::Get(SystemColours::Role::BtnShadow, palette()));
    }
    painter->restore();
}

ByteRecord CArrowHeaderCtrl::Serialize() const
{
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(count()));
    // Logical indices keep each width with its column even after the user has dragged sections
    // into another order.
    for (int i = 0; i < count(); ++i) widths.push_back(sectionSize(i));
    return EncodeColumnWidths(widths);
}

void CArrowHeaderCtrl::Serialize(const ByteRecord& record)
{
    const std::vector<int> widths = DecodeColumnWidths(record, count());
    // The loop follows the decoded widths, so an empty result leaves the sections as they are.
    for (std::size_t i = 0; i < widths.size(); ++i)
        resizeSection(static_cast<int>(i), ClampColumnWidth(widths[i]));
}
