#pragma once
// The records list's header: marks the sort column with an engraved triangle and keeps the column widths
// as the profile's width record.

#include <QHeaderView>
#include <vector>

#include "controls/ColumnWidthRecord.h"
#include "controls/Rect.h"

class CArrowHeaderCtrl : public QHeaderView {
    Q_OBJECT

public:
    explicit CArrowHeaderCtrl(QWidget* parent = nullptr);

    // Marks `column` as sorted in this direction and repaints; a column once marked stays drawn by DrawItem.
    // A column outside the header changes nothing.
    void SetSortArrow(int column, bool ascending);

    [[nodiscard]] int GetSortColumn() const { return m_nSortColumn; }
    [[nodiscard]] bool IsAscending() const { return m_bAscending; }
    [[nodiscard]] bool IsOwnerDrawn(int column) const;

    // Paints one marked item: face, title and, for the sort column, the triangle.
    void DrawItem(QPainter* painter, const Rect& item, int logicalIndex, bool pressed) const;

    // Storing: the width record of every section, by logical index.
    [[nodiscard]] ByteRecord Serialize() const;
    // Loading: applies the record's widths as DecodeColumnWidths gives them, each through ClampColumnWidth.
    void Serialize(const ByteRecord& record);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int m_nSortColumn = -1;
    bool m_bAscending = true;
    std::vector<bool> m_ownerDrawn;
};
