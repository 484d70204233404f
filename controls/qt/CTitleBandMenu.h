#pragma once
// The main dialog's context menu: a title band drawn like an active caption as its first, disabled entry,
// then ordinary entries that each carry a command number.

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QSize>
#include <string>

#include "controls/Rect.h"

class QWidgetAction;

class CTitleBandMenu : public QMenu {
    Q_OBJECT

public:
    explicit CTitleBandMenu(QWidget* parent = nullptr);

    // Sets the band's title; the first call puts the band in as the menu's first entry. Returns true.
    bool SetTitle(const std::string& title);
    [[nodiscard]] const std::string& GetTitle() const { return m_strTitle; }

    // Appends an entry whose data is `command`; a "\t" in `text` puts the rest right-aligned as shortcut text.
    QAction* AppendCommand(int command, const std::string& text);
    // Enables or disables every entry carrying `command`; an unknown command changes nothing.
    void EnableCommand(int command, bool enable);

    // The band's size: check-mark width + title width + 10 by title height + 2, in the title font.
    [[nodiscard]] QSize MeasureItem() const;
    // Paints the band into `item`: a left-to-right gradient when the band colours differ, else a solid fill,
    // and the title in the title colour. Looks the same in every state, so the band never shows a highlight.
    void DrawItem(QPainter* painter, const Rect& item) const;

    // The width the style gives a menu's check mark (its indicator width).
    [[nodiscard]] int CheckMarkWidth() const;
    [[nodiscard]] const QFont& TitleFont() const { return m_titleFont; }
    [[nodiscard]] QAction* BandAction() const;

    // Read at each drawing, so the owner may change them at any time.
    QColor m_crBandRight;
    QColor m_crBandLeft;
    QColor m_crTitle;

signals:
    void commandChosen(int command);

private:
    QFont m_titleFont;
    std::string m_strTitle;
    QWidgetAction* m_bandAction = nullptr;
};
