#pragma once
// A template's static text: plain text, left-aligned from the top, wrapped at word boundaries inside the control, each
// tab stopping where StaticTextTabStop puts it. The paint and LaidOutLines come from one layout, so what a test reads
// is what the control shows.

#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

class StaticTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StaticTextLabel(const QString& text, QWidget* parent = nullptr);

    // The text line by line as the control shows it at its present size and font.
    [[nodiscard]] QStringList LaidOutLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One layout per line of the text, its lines placed one under the other from the top of the contents.
    [[nodiscard]] std::vector<std::unique_ptr<QTextLayout>> Layout() const;
};
